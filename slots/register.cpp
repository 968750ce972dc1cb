#include "slots/register.h"

#include "slots/slot_machine_colony.h"

namespace slots {

void register_kinds() { register_slot_machine_colony(); }

}  // namespace slots
