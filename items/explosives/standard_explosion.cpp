/*
 * Builds the shared blast in order, the show, the blast area and the removal of its maker, and
 * offers the area alone.
 */
#include "items/explosives/standard_explosion.h"

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "items/common/explosion_show.h"
#include "items/explosives/chain.h"

namespace items {
namespace {

constexpr int kBlastLife = 30;

}  // namespace

void mine_blast_area(eng::Instance& self) {
  // A separate instance, so it outlasts self.
  self.world().create<battle::o_mineradius>(self.x, self.y)->alarm[0] = kBlastLife;
}

void standard_explosion(eng::Instance& self, bool clears_marker) {
  explosion_show(self);
  mine_blast_area(self);
  if (clears_marker) clear_options_if_marked(self);
  // Last, because the steps above still use self.
  self.destroy();
}

}  // namespace items
