/*
 * Registers the colony machine, the slot screen and its sounds through one call to register_kinds.
 */
#include "slots/register.h"

#include "slots/machine/slot_machine_colony.h"
#include "slots/screen/slot_screen.h"
#include "slots/screen/sounds_slots.h"

namespace slots {

void register_kinds() {
  register_slot_machine();
  register_slot_screen();
  register_slot_sounds();
}

}  // namespace slots
