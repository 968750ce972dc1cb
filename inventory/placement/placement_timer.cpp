/*
 * Turns the lit cell into an object in the world. Choosing a cell arms this timer on every
 * soldier; the selected one then walks the item table, and his count and latch decide whether the
 * object is made.
 */
#include "inventory/placement/placement_timer.h"

#include <cmath>

#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"

namespace inventory {

void placement_timer(battle::object_sol_idle& soldier) {
  if (soldier.selected != 1) return;
  eng::World& w = soldier.world();
  for (const ItemKind& k : item_kinds()) {
    const eng::Instance* cell = cell_of(w, k);
    if (!cell || std::lround(cell->image_index) != 1) continue;
    if (k.count_of(soldier) < k.unit || k.latch_of(soldier) != 0) continue;
    const eng::KindId object = k.object_kind();
    if (object == eng::kNoKind) continue;
    k.latch_of(soldier) = 1;
    // Other kinds lose their unit in commit_placement, once PLACE is accepted.
    if (k.thrown) k.count_of(soldier) -= 1;
    eng::Instance* made = w.create(object, soldier.x, soldier.y);
    if (const battle::object_selectring* ring = w.first<battle::object_selectring>()) {
      made->image_angle = ring->image_angle;
      made->set_direction(ring->direction());
    }
  }
}

}  // namespace inventory
