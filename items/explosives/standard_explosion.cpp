#include "items/explosives/standard_explosion.h"

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "items/explosives/chain.h"

namespace items {
namespace {

constexpr double kEffectsAhead = 32;
constexpr int kBlastLife = 30;

}  // namespace

void mine_blast_area(eng::Instance& self) {
  self.world().create<battle::o_mineradius>(self.x, self.y)->alarm[0] = kBlastLife;
}

void standard_explosion(eng::Instance& self, bool clears_marker) {
  eng::World& w = self.world();
  w.audio().play("snd_mineexplosion");
  const double ex = self.x + eng::lengthdir_x(kEffectsAhead, self.image_angle);
  const double ey = self.y + eng::lengthdir_y(kEffectsAhead, self.image_angle);
  w.effects().create(eng::EffectKind::kSmoke, ex, ey, eng::EffectSize::kMedium, eng::c_white);
  w.effects().create(eng::EffectKind::kFlare, ex, ey, eng::EffectSize::kLarge, eng::c_white);
  w.effects().create(eng::EffectKind::kFirework, ex, ey, eng::EffectSize::kMedium, eng::c_white);
  w.create<battle::o_smoke01>(self.x, self.y);
  w.create<battle::o_msprk01>(self.x, self.y);
  mine_blast_area(self);
  if (clears_marker) clear_options_if_marked(self);
  self.destroy();
}

}  // namespace items
