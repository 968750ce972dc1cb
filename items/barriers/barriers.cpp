#include "items/barriers/barriers.h"

#include "engine/core/kinds.h"
#include "items/common/depths.h"

namespace items {
namespace {

// Fences and walls ride close in front of the ring, stop zombies as well as
// people, and install with the wrench and gears but raise no dust.
constexpr Placement barrier(const char* flag, double ring_offset) {
  return Placement{.install_flag = flag,
                   .ring_offset = ring_offset,
                   .touch_distance = 10,
                   .blocking = BlockingSet::kBarrier,
                   .install = Install::kWrenchGears};
}

}  // namespace

void Barrier::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
}

const Placement& object_item_woodspike::placement() const {
  static const Placement p = barrier("deductwoodspike", 57);
  return p;
}
const Placement& object_item_wirefence::placement() const {
  static const Placement p = barrier("deductwirefence", 45);
  return p;
}
const Placement& object_item_barbedfence::placement() const {
  static const Placement p = barrier("deductbarbfence", 52);
  return p;
}
const Placement& o_it_brick::placement() const {
  static const Placement p = barrier("deductwirefence", 45);
  return p;
}
const Placement& o_it_woodwall::placement() const {
  static const Placement p = barrier("deduct_wwall", 45);
  return p;
}
const Placement& o_it_cemwall::placement() const {
  static const Placement p = barrier("deduct_cemwall", 45);
  return p;
}

void register_barriers() {
  using battle::o_itemscollision;
  using eng::Kinds;
  Kinds::add<object_item_woodspike, o_itemscollision>("object_item_woodspike",
                                                      standing("s_item_woodspike"));
  Kinds::add<object_item_wirefence, o_itemscollision>("object_item_wirefence",
                                                      standing("s_item_wirefence"));
  Kinds::add<object_item_barbedfence, o_itemscollision>("object_item_barbedfence",
                                                        standing("s_item_barbedfence"));
  Kinds::add<o_it_brick, o_itemscollision>("o_it_brick", standing("s_it_brick"));
  Kinds::add<o_it_woodwall, o_itemscollision>("o_it_woodwall", standing("s_it_woodwall"));
  Kinds::add<o_it_cemwall, o_itemscollision>("o_it_cemwall", standing("s_it_cemwall"));
}

}  // namespace items
