/*
 * Registers the slot background and binds it as the battle side's SlotScreen.
 */
#include "slots/slot_screen.h"

#include "engine/core/kinds.h"

namespace slots {

void register_slot_screen() {
  eng::Kinds::add<o_SlotBkg>("o_SlotBkg", {.depth = -900});
  eng::Kinds::bind<battle::SlotScreen, o_SlotBkg>();
}

}  // namespace slots
