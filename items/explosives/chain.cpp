/*
 * Tests the explosives make before they act, by overlap with kinds given by name and by screens
 * that are up, and wrappers that close the item options. Each call reads the world afresh and
 * keeps no state.
 */
#include "items/explosives/chain.h"

#include <cmath>

#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_services.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/under_marker.h"

namespace items {

bool overlaps_any_named(eng::Instance& self, std::initializer_list<const char*> kinds) {
  eng::World& w = self.world();
  for (const char* name : kinds) {
    const eng::KindId k = eng::Kinds::find(name);
    // Names with no registered kind or no instances are skipped before the overlap test. The first
    // hit ends the search, and an empty list gives false.
    if (k != eng::kNoKind && !w.list(k).empty() && w.overlapping_at(k, self, self.x, self.y)) {
      return true;
    }
  }
  return false;
}

bool in_blast_area(eng::Instance& self) {
  // The tripwire's and the claymore's blasts come with the mines.
  return overlaps_any_named(
      self, {"o_mineradius", "o_miniradius", "o_tripradius", "o_clayradius", "o_mnukeradius"});
}

bool screen_refuses(const eng::World& w) {
  return battle::exists_named(w, "o_SlotBkg") || battle::exists_named(w, "object_tradeframe");
}

void clear_options(eng::World& w) { battle::sec_options_destroy(w); }

void clear_options_if_marked(eng::Instance& self) { leave_options_if_marked(self); }

}  // namespace items
