#include "items/gates/gates.h"

#include "engine/core/kinds.h"
#include "items/common/depths.h"

namespace items {

const Placement& o_it_metgate::placement() const {
  static const Placement p{.install_flag = "deduct_metgate",
                           .ring_offset = 120,
                           .touch = TouchRule::kRingOverlap,
                           .blocking = BlockingSet::kWide,
                           .install = Install::kWrenchGears};
  return p;
}

// The door rides a little to the left of the ring's facing.
const Placement& o_it_metdoor::placement() const {
  static const Placement p{.install_flag = "deduct_metdoor",
                           .ring_offset = 130,
                           .touch = TouchRule::kRingOverlap,
                           .blocking = BlockingSet::kWide,
                           .install = Install::kWrenchGears,
                           .added_angle = 15};
  return p;
}

void register_gates() {
  using battle::o_itemscollision;
  eng::Kinds::add<o_it_metgate, o_itemscollision>(
      "o_it_metgate", {.sprite = "s_it_metgate", .depth = kStandingDepth});
  eng::Kinds::add<o_it_metdoor, o_itemscollision>(
      "o_it_metdoor", {.sprite = "s_it_metdoor", .depth = kStandingDepth});
}

}  // namespace items
