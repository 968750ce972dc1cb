/*
 * Answers the turrets' questions about what is near, in the way or on a spot, by searching the
 * world afresh on each call and keeping nothing between calls. Distances go from box to box,
 * obstacle tests by line, overlap or point, and turret parts are found by position within a small
 * tolerance.
 */
#include "items/turrets/turret_targets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/horde/zombie.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/collision_classes.h"
#include "engine/core/world.h"

namespace items {
namespace {

constexpr double kSameSpot = 0.5;

}  // namespace

// Compared by squared gap, so only the winner's gap takes a square root.
Closest closest_zombie(eng::World& w, const eng::Instance& self) {
  // The infinite start lets any real gap win, and with no zombies it is returned as it is, so a
  // caller's test for a gap below its reach simply fails.
  Closest c{nullptr, std::numeric_limits<double>::infinity()};
  const eng::Box me = self.bbox();
  double best = c.gap;
  for (eng::Instance* z : w.list(eng::kind_id<battle::o_z01_idle>())) {
    const eng::Box b = z->bbox();
    // An axis on which the boxes overlap counts 0. Boxes 3 apart across and 4 apart down give 9 +
    // 16 = 25, a gap of 5.
    const double dx = std::max({0.0, me.left - b.right, b.left - me.right});
    const double dy = std::max({0.0, me.top - b.bottom, b.top - me.bottom});
    const double squared = dx * dx + dy * dy;
    // Strictly less, so of two equally close zombies the earlier in the list is kept.
    if (squared < best) {
      best = squared;
      c.zombie = static_cast<battle::o_z01_idle*>(z);
    }
  }
  if (c.zombie) c.gap = eng::World::distance(self, *c.zombie);
  return c;
}

bool fire_line_clear(eng::World& w, double x1, double y1, double x2, double y2, bool items,
                     const eng::Instance* own) {
  if (w.on_line<battle::o_wallcoll>(x1, y1, x2, y2) ||
      w.on_line<battle::o_doorcoll>(x1, y1, x2, y2)) {
    return false;
  }
  return !items || !w.on_line<battle::o_itemscollision>(x1, y1, x2, y2, own);
}

// Tests the same five kinds as level_blocker_at, by overlap instead of by point. A kind added to
// one belongs in the other too, or missiles and spears would stop at different things.
bool meets_level_blocker(eng::World& w, const eng::Instance& self) {
  return w.overlapping<battle::object_coll01>(self) || w.overlapping<battle::object_coll02>(self) ||
         w.overlapping<battle::object_maingateA>(self) ||
         w.overlapping<battle::object_maingateB>(self) ||
         w.overlapping<battle::object_colonydoor>(self);
}

bool level_blocker_at(eng::World& w, double x, double y) {
  return w.at_point<battle::object_coll01>(x, y) || w.at_point<battle::object_coll02>(x, y) ||
         w.at_point<battle::object_maingateA>(x, y) || w.at_point<battle::object_maingateB>(x, y) ||
         w.at_point<battle::object_colonydoor>(x, y);
}

bool meets_item_wall_or_door(eng::World& w, const eng::Instance& self, eng::Id own) {
  if (w.overlapping<battle::o_wallcoll>(self) || w.overlapping<battle::o_doorcoll>(self))
    return true;
  // Goes through all overlapping items, since the first one found may be `own` and hide another
  // behind it.
  for (eng::Instance* item : w.all_overlapping<battle::o_itemscollision>(self)) {
    if (item->id() != own) return true;
  }
  return false;
}

eng::Instance* standing_at(eng::World& w, eng::KindId kind, double x, double y) {
  if (kind == eng::kNoKind) return nullptr;
  for (eng::Instance* in : w.list(kind)) {
    // Both axes must be less than 0.5 off: 100.4 matches 100, 100.5 does not. The first match in
    // list order wins.
    if (std::abs(in->x - x) < kSameSpot && std::abs(in->y - y) < kSameSpot) return in;
  }
  return nullptr;
}

}  // namespace items
