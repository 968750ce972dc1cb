/*
 * Runs a shot from the soldier's gun to its end: bullets, knife slash, shells and muzzle flashes.
 * A bullet gets its speed and timer on creation, then calls the shared launch in its steps until
 * that finds the soldier, turns it to his facing and creates the flash. Shells work alike but take
 * their heading from the select ring and their throw from the HUD's weapon switches. Timer 0 ends
 * bullets, flashes and thrown shells; the slash sets no timer here and rides with the soldier
 * instead.
 */
#include "battle/squad/projectiles.h"

#include <optional>

#include "battle/effects/ambient_smoke.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_switches.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr Launch kAssault{.start_ahead = 30, .spread = 0, .point_test = false, .flash_ahead = 40};
constexpr Launch kPellet{
    .start_ahead = 25, .spread = o_shotbullet::kSpread, .point_test = false, .flash_ahead = 45};
constexpr Launch kSniper{.start_ahead = 15, .spread = 0, .point_test = false, .flash_ahead = 40};
constexpr Launch kHandgun{.start_ahead = 10, .spread = 0, .point_test = true, .flash_ahead = 30};

// Speed times lifetime bounds the flight: the machine gun's 20 pixels for 50 frames is about 1000,
// the pellet's 30 for 30 about 900.
void fly(eng::Instance& self, double speed, int lifetime) {
  self.image_speed = 0;
  self.set_speed(speed);
  self.alarm[0] = lifetime;
}

// How a shell leaves the gun, by what the HUD shows.
struct ShellThrow {
  double speed;
  double friction_bound;
  int lifetime;
};

// The first match wins, so the handgun switch counts only when the main switch is absent or shows
// a frame other than 0, 1 or 2. An empty result means no throw.
std::optional<ShellThrow> shell_throw(eng::World& w) {
  const object_weap_switch* main = w.first<object_weap_switch>();
  const object_hgun_switch* handgun = w.first<object_hgun_switch>();
  if (main && main->image_index == 0) return ShellThrow{3, 0.1, 90};
  if (main && main->image_index == 1) return ShellThrow{7, 0.2, 500};
  if (main && main->image_index == 2) return ShellThrow{6, 0.2, 500};
  if (handgun && handgun->image_index == 1) return ShellThrow{3, 0.1, 500};
  return std::nullopt;
}

}  // namespace

void Projectile::launch(eng::Instance& self, const Launch& how, eng::KindId flash) {
  // Steps keep calling this, so the flag makes it happen once; without it a bullet crossing a
  // soldier later would snap back to a muzzle and flash again.
  if (launched_) return;
  eng::World& w = self.world();
  const object_sol_idle* s = how.point_test ? w.at_point<object_sol_idle>(self.x, self.y)
                                            : w.overlapping<object_sol_idle>(self);
  // Not found yet: the flag stays false and the next step looks again.
  if (!s) return;
  launched_ = true;
  const double facing = s->image_angle;
  eng::Instance* f = w.create(flash, s->x + eng::lengthdir_x(how.flash_ahead, facing),
                              s->y + eng::lengthdir_y(how.flash_ahead, facing));
  f->image_angle = facing;
  f->set_direction(facing);
  self.image_angle = facing;
  // Only a spread draws a random number. With spread 15 and facing 90 the pellet flies somewhere
  // between 75 and 105, while its image_angle and start point keep to 90.
  const double stray = how.spread > 0 ? w.random().real(-how.spread, how.spread) : 0;
  self.set_direction(facing + stray);
  self.move_to(s->x + eng::lengthdir_x(how.start_ahead, facing),
               s->y + eng::lengthdir_y(how.start_ahead, facing));
}

// --- bullets ---

void o_assaultbullet::on_create() { fly(*this, kSpeed, kLifetime); }
void o_assaultbullet::on_step() { launch(*this, kAssault, eng::kind_id<o_bsprk01>()); }
void o_assaultbullet::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_shotbullet::on_create() { fly(*this, kSpeed, kLifetime); }
void o_shotbullet::on_step() { launch(*this, kPellet, eng::kind_id<o_bspark03>()); }
void o_shotbullet::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_sniperbullet::on_create() { fly(*this, kSpeed, kLifetime); }
void o_sniperbullet::on_step() {
  launch(*this, kSniper, eng::kind_id<o_bsprk01>());
  // The zombie pass blows apart what it touches; this is the sound of it.
  eng::World& w = world();
  // The sound is not restarted while it plays, so a bullet touching zombies over several frames
  // does not stack it.
  if (w.overlapping<o_z01_idle>(*this) && !w.audio().is_playing(sound::kGib)) {
    w.audio().play(sound::kGib);
  }
}
void o_sniperbullet::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_hgunbullet::on_create() { fly(*this, kSpeed, kLifetime); }
void o_hgunbullet::on_step() { launch(*this, kHandgun, eng::kind_id<o_hgunflash>()); }
void o_hgunbullet::on_alarm(int timer) {
  if (timer == 0) destroy();
}

// --- the knife slash ---

void o_knifslas::on_create() {
  image_index = 0;
  image_speed = 1;
  world().audio().play(sound::kKnife);
}

// Runs in the end step, after the soldier's own step, so the slash sits ahead of where he now
// stands. If its point lies on no soldier, it stays where it is.
void o_knifslas::on_end_step() {
  const object_sol_idle* s = world().at_point<object_sol_idle>(x, y);
  if (!s) return;
  image_angle = s->image_angle;
  set_direction(s->direction());
  move_to(s->x + eng::lengthdir_x(kAhead, s->image_angle),
          s->y + eng::lengthdir_y(kAhead, s->image_angle));
}

// --- shells ---

void object_bullet_shells::on_create() {
  image_index = 0;
  image_speed = 0;
  friction = 0;
  created = 0;
}

// Thrown off the ring's heading a quarter turn clockwise, as an ejection
// port on the gun's right side would.
void object_bullet_shells::launch() {
  eng::World& w = world();
  const object_selectring* ring = w.first<object_selectring>();
  if (!ring) return;
  // Set before the throw is known, so a shell without one is not tried again; it also gets no
  // timer.
  created = 1;
  image_angle = ring->direction();
  const std::optional<ShellThrow> t = shell_throw(w);
  if (!t) return;  // knife on the HUD while a squad soldier fires: it just drops
  // Adding 270 is the same as taking 90 away: a ring heading of 90 gives 360, which is 0, to the
  // right.
  motion_set(ring->direction() + 270, t->speed);
  friction = w.random().real(0, t->friction_bound);
  alarm[0] = t->lifetime;
}

void object_bullet_shells::on_step() {
  // Until a ring exists, created stays 0 and each step tries again. The touch test below runs
  // either way, so a shell can go before it is thrown.
  if (created == 0) launch();
  eng::World& w = world();
  if (w.overlapping<object_coll01>(*this) || w.overlapping<object_coll02>(*this) ||
      w.overlapping<object_bullet_shells>(*this) || w.overlapping<object_colonydoor>(*this) ||
      w.overlapping<object_maingateA>(*this) || w.overlapping<object_maingateB>(*this)) {
    destroy();
  }
}

void object_bullet_shells::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void object_bullet_shells::fields(eng::FieldVisitor& v) {
  o_effectclass::fields(v);
  v("created", created);
}

// --- muzzle flashes ---

void MuzzleFlash::on_create() {
  image_speed = 0;
  // Picks one frame and holds it, as image_speed is 0; with looks() of 3 the choice is 0, 1 or 2.
  // The subclass supplies both the range and the time shown.
  image_index = static_cast<double>(world().random().integer(0, looks() - 1));
  alarm[0] = frames_shown();
}

void MuzzleFlash::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_projectiles() {
  using eng::Kinds;
  // Over the soldiers (-16) and zombies (-19), under the HUD.
  Kinds::add<o_assaultbullet>("o_assaultbullet", {.sprite = "s_assaultbullet", .depth = -21});
  // Naming o_ammocoll as the parent kind puts pellets, and handgun bullets below, in the bullet
  // group; the machine-gun and sniper bullets are registered without it.
  Kinds::add<o_shotbullet, o_ammocoll>("o_shotbullet", {.sprite = "s_shotbullet", .depth = -21});
  Kinds::add<o_sniperbullet>("o_sniperbullet", {.sprite = "s_sniperbullet", .depth = -21});
  Kinds::add<o_hgunbullet, o_ammocoll>("o_hgunbullet", {.sprite = "s_hgunbullet", .depth = -21});
  Kinds::add<o_knifslas>("o_knifslas", {.sprite = "s_knifslas", .depth = -20});
  // On the ground, over blood and under the figures.
  Kinds::add<object_bullet_shells, o_effectclass>("object_bullet_shells",
                                                  {.sprite = "s_bullet_shells", .depth = 1});
  // Depth -22 draws flashes over the bullets at -21 and the slash at -20, since a lower depth is
  // nearer the viewer.
  Kinds::add<o_bsprk01, o_effectclass>("o_bsprk01", {.sprite = "s_bsprk01", .depth = -22});
  Kinds::add<o_bspark03, o_effectclass>("o_bspark03", {.sprite = "s_bspark03", .depth = -22});
  Kinds::add<o_hgunflash, o_effectclass>("o_hgunflash", {.sprite = "s_hgunflash", .depth = -22});
}

}  // namespace battle
