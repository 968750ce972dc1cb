/*
 * Plays the sound of a blast and creates its visible effects, reading only the position and angle
 * of `self` and changing nothing on it.
 */
#include "items/common/explosion_show.h"

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace items {
namespace {

constexpr double kEffectsAhead = 32;

}  // namespace

void explosion_show(eng::Instance& self) {
  eng::World& w = self.world();
  w.audio().play("snd_mineexplosion");
  // The three large effects share this point: an item at (100, 100) with angle 0 gets them at
  // (132, 100), the smoke puff and sparks at (100, 100).
  const double ex = self.x + eng::lengthdir_x(kEffectsAhead, self.image_angle);
  const double ey = self.y + eng::lengthdir_y(kEffectsAhead, self.image_angle);
  w.effects().create(eng::EffectKind::kSmoke, ex, ey, eng::EffectSize::kMedium, eng::c_white);
  w.effects().create(eng::EffectKind::kFlare, ex, ey, eng::EffectSize::kLarge, eng::c_white);
  w.effects().create(eng::EffectKind::kFirework, ex, ey, eng::EffectSize::kMedium, eng::c_white);
  w.create<battle::o_smoke01>(self.x, self.y);
  w.create<battle::o_msprk01>(self.x, self.y);
}

}  // namespace items
