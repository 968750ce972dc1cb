#pragma once

namespace battle {
class object_sol_idle;
}

namespace inventory {

// A soldier's placement timer ran out. The selected soldier makes the object
// of the lit kind at his own position, facing as the select ring does: the
// placement ghost, or for a thrown kind the bomb, which costs one at once.
// The kind's latch allows one at a time.
void placement_timer(battle::object_sol_idle& soldier);

}  // namespace inventory
