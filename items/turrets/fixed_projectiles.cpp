/*
 * Ends the fixed turrets' shots on contact or when their time runs out, and leaves areas where
 * they strike. FixedShot sets speed and life timer on creation; the subclasses test for cover and
 * zombies in their step and lay their own kind of area. The smart shot also makes its own
 * successor: born_ holds a new one back during the frame it was made in, and type tells whether it
 * may still split.
 */
#include "items/turrets/fixed_projectiles.h"

#include "battle/effects/combat_effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/turrets/turret_targets.h"

namespace items {
namespace {

constexpr int kMiniBlastLife = 30;
constexpr int kPoisonLife = 3;
constexpr eng::Colour kCyan = 16776960;
constexpr int kShotDepth = -21;

}  // namespace

void FixedShot::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = kShotDepth;
  set_speed(start_speed());
  // -1 marks a timer that is not running, so a life already set is kept instead of being started
  // over.
  if (alarm[kLifeTimer] == -1) alarm[kLifeTimer] = life();
}

void FixedShot::on_alarm(int timer) {
  if (timer == kLifeTimer) destroy();
}

bool FixedShot::meets_cover() const { return meets_item_wall_or_door(world(), *this, shooter); }
bool FixedShot::meets_zombie() const {
  return world().overlapping<battle::o_z01_idle>(*this) != nullptr;
}

void o_miniTurrBullet::on_step() {
  if (!meets_zombie() && !meets_cover()) return;
  eng::World& w = world();
  items::lay_area<battle::o_miniradius>(w, x, y, kMiniBlastLife);
  w.audio().play("snd_mineexplosion");
  w.create<battle::o_smoke01>(x, y);
  destroy();
}

// A wall and a zombie met in one frame: the area is still left there.
void PiercingShot::on_step() {
  if (meets_cover()) destroy();
  if (meets_zombie()) lay_area();
}

void o_LazerTurrBullet::lay_area() {
  // The qualifier is needed because the member lay_area hides the free template of the same name.
  items::lay_area<battle::o_miniradius>(world(), x, y, kMiniBlastLife);
}
void o_PoisTurrBull::lay_area() {
  items::lay_area<battle::o_PoisionMineRadius>(world(), x, y, kPoisonLife);
}

void o_SmartTurrBullet::on_create() {
  FixedShot::on_create();
  type = 0;
  flare();
}

void o_SmartTurrBullet::flare() {
  world().effects().create(eng::EffectKind::kFlare, x, y, eng::EffectSize::kLarge, kCyan);
}

void o_SmartTurrBullet::on_step() {
  eng::World& w = world();
  // A follow-up made in frame 10 is skipped in frame 10 and acts in frame 11. Without this, one
  // reached later in the same step pass could split again at once.
  if (born_ == w.frame()) return;
  // There is no return here: a shot touching both cover and a zombie still leaves its blast and,
  // unless it is a last shot, its follow-up.
  if (meets_cover()) destroy();
  if (!meets_zombie()) return;
  items::lay_area<battle::o_miniradius>(w, x, y, kMiniBlastLife);
  if (type != 2) {
    auto* next = w.create<o_SmartTurrBullet>(x, y);
    next->born_ = w.frame();
    if (const battle::o_z01_idle* z = nearest_zombie(w, x, y)) face(*next, z->x, z->y);
    // Only follow-ups get this timer, so a shot straight from the turret can split for its whole
    // flight.
    next->alarm[kLastShotTimer] = kLastShotAfter;
  }
  destroy();
}

void o_SmartTurrBullet::on_alarm(int timer) {
  if (timer == kLastShotTimer) {
    flare();
    type = 2;
    // Returning keeps this timer from the base handler: it ends the splitting, while the life
    // timer still ends the shot.
    return;
  }
  FixedShot::on_alarm(timer);
}

void o_SmartTurrBullet::fields(eng::FieldVisitor& v) {
  FixedShot::fields(v);
  v("type", type);
}

void register_fixed_projectiles() {
  using eng::Kinds;
  Kinds::add<o_miniTurrBullet>("o_miniTurrBullet", {.sprite = "s_miniTurrBullet"});
  Kinds::add<o_LazerTurrBullet>("o_LazerTurrBullet", {.sprite = "s_LazerTurrBullet"});
  Kinds::add<o_PoisTurrBull>("o_PoisTurrBull", {.sprite = "s_PoisTurrBull"});
  Kinds::add<o_SmartTurrBullet>("o_SmartTurrBullet", {.sprite = "s_SmartTurrBullet"});
}

}  // namespace items
