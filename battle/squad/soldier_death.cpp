/*
 * Turns a dying soldier into a zombie, flashes the screen when the selected one is bitten, and
 * plays the heal-up effect. The two effects run on timer 0, set in on_create, and destroy
 * themselves when it fires. The bitten soldier has no timer: each step he measures the gap to the
 * nearest zombie and changes kind once it is wide enough.
 */
#include "battle/squad/soldier_death.h"

#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// The heal-up's growth to four times its size in six frames, then its
// shrinking, fade and spin.
constexpr double kGrowth = 0.5, kGrownScale = 4;
constexpr double kShrink = 0.1, kFade = 0.01, kSpin = 10;

}  // namespace

void o_sol_bitenup::on_create() {
  image_speed = 0.6;
  if (o_daysystem* days = world().first<o_daysystem>()) days->fullz += 1;
}

void o_sol_bitenup::on_step() {
  eng::World& w = world();
  const o_z01_idle* nearest = w.nearest<o_z01_idle>(x, y);
  if (!nearest || eng::World::distance(*nearest, *this) > kRiseGap) {
    w.change<o_z01_idle>(*this, true);
  }
}

void o_solHurtRed::on_create() {
  // Added to the starting scale, so 1 becomes 61.
  image_xscale += 60;
  image_yscale += 60;
  alarm[0] = kFrames;
}

void o_solHurtRed::on_step() {
  // Recentred every step, since it is created at the soldier's position and the view can move.
  const eng::View& v = world().view();
  move_to(v.x + v.w / 2, v.y + v.h / 2);
}

void o_solHurtRed::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_healupblue::on_create() {
  image_index = 0;
  image_speed = 0;
  size = 0;
  image_xscale = image_yscale = 1;
  image_alpha = 1;
  alarm[0] = kFrames;
  world().audio().play(sound::kHeal);
}

void o_healupblue::on_step() {
  // The scale runs 1.5, 2, 2.5 up to 4 on the sixth step. The exact comparison holds because steps
  // of 0.5 have no rounding error; a growth that skips 4 would never end.
  if (size == 0 && image_xscale != kGrownScale) {
    image_xscale += kGrowth;
    image_yscale += kGrowth;
  }
  if (size == 0 && image_xscale == kGrownScale) size = 1;
  // Tested after the switch above, so the sixth step also shrinks, ending at 3.9.
  if (size == 1) {
    image_xscale -= kShrink;
    image_yscale -= kShrink;
    image_alpha -= kFade;
  }
  image_angle -= kSpin;
}

void o_healupblue::on_end_step() {
  // With no soldier at its point it stays put and keeps the spin from on_step; otherwise his
  // facing replaces that angle.
  const object_sol_idle* s = world().at_point<object_sol_idle>(x, y);
  if (!s) return;
  move_to(s->x, s->y);
  image_angle = s->image_angle;
  set_direction(s->direction());
}

void o_healupblue::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_healupblue::fields(eng::FieldVisitor& v) {
  o_effectclass::fields(v);
  v("size", size);
}

void register_soldier_death() {
  using eng::Kinds;
  Kinds::add<o_sol_bitenup, o_noncollclass>("o_sol_bitenup",
                                            {.sprite = "s_sol_bitenup", .depth = -12});
  // Over the level, under the HUD.
  Kinds::add<o_solHurtRed>("o_solHurtRed", {.sprite = "s_solHurtRed", .depth = -800});
  // Over the soldier it rides on.
  Kinds::add<o_healupblue, o_effectclass>("o_healupblue", {.sprite = "s_healupblue", .depth = -17});
}

}  // namespace battle
