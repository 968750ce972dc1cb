#pragma once

#include "battle/rules/outer_kinds.h"

namespace slots {

// The slot machine's background: the slot machine is open exactly while this
// instance exists. It has no behaviour of its own; the HUD, the inventory, the
// gate and the back key test for it.
class o_SlotBkg : public battle::SlotScreen {};

void register_slot_screen();

}  // namespace slots
