/*
 * Gives a citizen its fixed pose, lists its own fields after its parent's, and registers its kind
 * under the collision parent.
 */
#include "battle/horde/citizen.h"

#include "engine/core/kinds.h"

namespace battle {

void o_man_idle::on_create() {
  image_angle = 90;
  image_index = 0;
  image_speed = 0;
}

void o_man_idle::fields(eng::FieldVisitor& v) {
  o_npccoll::fields(v);
  v("life", life);
  v("recruit", recruit);
}

void register_citizens() {
  eng::Kinds::add<o_man_idle, o_npccoll>(
      "o_man_idle", {.sprite = "s_man_idle", .mask = "s_man_mask", .depth = -16});
}

}  // namespace battle
