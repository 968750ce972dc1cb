/*
 * Tells whether a placement ghost stands on something that blocks it. The set chooses a list of
 * collision classes, which become kind ids and are tried one by one against the ghost's position.
 * The ghost is only looked at; tinting it is left to the caller.
 */
#include "items/common/blocking.h"

#include <initializer_list>

#include "battle/rules/collision_classes.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace items {
namespace {

using battle::o_doorcoll;
using battle::o_itemscollision;
using battle::o_npccoll;
using battle::o_smallcollision;
using battle::o_solcoll;
using battle::o_wallcoll;
using battle::o_wincoll;
using battle::o_zcoll;
using battle::object_colonygate;

// Stops at the first kind that hits, so the order of the list affects only the cost, not the
// answer.
bool any_of(eng::Instance& ghost, std::initializer_list<eng::KindId> kinds) {
  eng::World& w = ghost.world();
  for (eng::KindId k : kinds) {
    if (w.overlapping_at(k, ghost, ghost.x, ghost.y)) return true;
  }
  return false;
}

template <class... K>
bool any(eng::Instance& ghost) {
  // The list of ids lives until the call returns, which is long enough because any_of does not
  // keep it.
  return any_of(ghost, {eng::kind_id<K>()...});
}

}  // namespace

bool overlaps_blocking_set(eng::Instance& ghost, BlockingSet set) {
  switch (set) {
    case BlockingSet::kNone:
      return false;
    case BlockingSet::kCommon:
      return any<o_itemscollision, o_solcoll, o_doorcoll, o_wallcoll, object_colonygate, o_npccoll>(
          ghost);
    case BlockingSet::kBarrier:
      return any<o_itemscollision, o_solcoll, o_doorcoll, o_wallcoll, object_colonygate, o_npccoll,
                 o_zcoll>(ghost);
    case BlockingSet::kWide:
      return any<o_itemscollision, o_solcoll, o_doorcoll, o_wallcoll, object_colonygate, o_npccoll,
                 o_zcoll, o_smallcollision, o_wincoll>(ghost);
    // The same list as kWide except for o_zcoll; a class added to one probably concerns the other.
    case BlockingSet::kWideNoZombies:
      return any<o_itemscollision, o_solcoll, o_doorcoll, o_wallcoll, object_colonygate, o_npccoll,
                 o_smallcollision, o_wincoll>(ghost);
    case BlockingSet::kGas:
      return any<o_solcoll, o_doorcoll, o_wallcoll, object_colonygate, o_npccoll, o_zcoll>(ghost);
    case BlockingSet::kSupply:
      return any<o_itemscollision, o_solcoll, o_doorcoll, object_colonygate, o_npccoll, o_zcoll>(
          ghost);
  }
  // Reached only by a value outside the enum, which then blocks nothing.
  return false;
}

}  // namespace items
