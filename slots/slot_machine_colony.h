#pragma once

#include "engine/core/instance.h"

namespace slots {

// The slot machine standing in the colony.
class o_Slotmachine_Colony : public eng::Instance {};

void register_slot_machine_colony();

}  // namespace slots
