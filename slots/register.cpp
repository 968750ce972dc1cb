#include "slots/register.h"

#include "slots/slot_machine_colony.h"
#include "slots/slot_screen.h"

namespace slots {

void register_kinds() {
  register_slot_machine_colony();
  register_slot_screen();
}

}  // namespace slots
