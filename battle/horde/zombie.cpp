/*
 * Handles what a zombie's own events decide: the end of a status, walking out of the room, and the
 * remains after death. A killed zombie turns into the falling body, which turns into the dead body
 * once its animation has played. Nuked bodies and flung pieces are separate endings with their own
 * timers. Each form sets its animation and timer 0 in `on_create`, and its later events rely on
 * those values.
 */
#include "battle/horde/zombie.h"

#include <cmath>

#include "battle/day/day_system.h"
#include "battle/effects/effects.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kBiteFrames = 2;
constexpr double kDyingAnimation = 0.4;
constexpr double kDyingLastFrame = 6;
constexpr int kDeadBodyFrames = 300;
constexpr double kDeadBodyFade = 0.003;
constexpr double kPoolBehind = 70;
constexpr int kNukedHold = 100;
constexpr double kNukedFade = 0.01;
constexpr int kPieceFrames = 180;
constexpr double kPieceSpeed = 5;

// Frames and alphas stepped by fractions land a rounding error off target.
constexpr double kAlphaEpsilon = 1e-9;

}  // namespace

// --- the zombie ---

void o_z01_idle::on_create() {
  image_index = 0;
  image_speed = 0.3;
  set_speed(0);
}

// A zombie frozen at frame 0 and poisoned at frame 60 is normal again at about frame 100, when the
// freeze timer ends. Its poison timer still runs to about 160, and until then the zombie pass will
// not poison it again.
void o_z01_idle::on_alarm(int timer) {
  // Whichever status timer runs out first ends every status.
  if (timer == kFreezeTimer || timer == kPoisonTimer || timer == kFireTimer) {
    normal = 1;
    Frozen = poisioned = on_Fire = 0;
  }
}

void o_z01_idle::on_outside_room() {
  // Only zombies left without a soldier to chase walk out. They take no pay,
  // but the day still counts them off, or it could never end.
  eng::World& w = world();
  // The world is fetched before this call so that the count below does not go through a destroyed
  // instance.
  destroy();
  count_down_zombie(w);
}

// Clearing all four flags first keeps exactly one of them at 1. The timers are not touched, so the
// caller must start the matching one.
void o_z01_idle::set_status(double o_z01_idle::*flag) {
  normal = Frozen = poisioned = on_Fire = 0;
  this->*flag = 1;
}

void o_z01_idle::fields(eng::FieldVisitor& v) {
  o_zcoll::fields(v);
  v("zomb01health", zomb01health);
  v("state", state);
  v("normal", normal);
  v("Frozen", Frozen);
  v("poisioned", poisioned);
  v("on_Fire", on_Fire);
  v("shot", shot);
  v("act", act);
  v("homtarg", homtarg);
  v("dead", dead);
  v("fallaction", fallaction);
  v("attshooter", attshooter);
  v("attsol", attsol);
  v("btsol", btsol);
  v("attturr", attturr);
  v("attfe", attfe);
  v("attnpc", attnpc);
  v("gogoal", gogoal);
}

// --- the bite ---

void o_z01bite::on_create() { alarm[0] = kBiteFrames; }

void o_z01bite::on_alarm(int timer) {
  if (timer == 0) destroy();
}

// --- the dying and dead bodies ---

void o_z01_die01::on_create() {
  image_index = 0;
  image_speed = kDyingAnimation;
}

void o_z01_die01::on_step() {
  // At 0.4 a frame, frame 6 is reached after 15 steps. The sum may land just under 6, and the
  // epsilon keeps that from costing an extra step.
  if (image_index >= kDyingLastFrame - kAlphaEpsilon) {
    world().change<o_z01_died01>(*this, true);
  }
}

void o_z01_died01::on_create() {
  image_index = 0;
  image_speed = 0;
  set_speed(0);
  alarm[0] = kDeadBodyFrames;
}

void o_z01_died01::on_step() {
  // The flag lets only the first step leave a pool. It lies opposite to the way the body faces: at
  // angle 0 it is 70 pixels to the left.
  if (!pooled_) {
    pooled_ = true;
    const double back = image_angle + 180;
    world().create<o_blspill01>(x + eng::lengthdir_x(kPoolBehind, back),
                                y + eng::lengthdir_y(kPoolBehind, back));
  }
  // The exact test holds because `on_create` sets the frame to 0 and stops the animation. From an
  // alpha of 1, 300 frames take off 0.9, so the body is faint when its timer removes it.
  if (image_index == 0) image_alpha -= kDeadBodyFade;
}

void o_z01_died01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

// --- the nuked body ---

void o_z01nuked::on_create() {
  image_speed = 0;
  // The picture is drawn at random once and, with the animation stopped, stays for the whole life
  // of the body.
  image_index = static_cast<double>(world().random().integer(0, 6));
  alarm[0] = kNukedHold;
}

void o_z01nuked::on_step() {
  if (image_alpha <= kAlphaEpsilon) destroy();
}

void o_z01nuked::on_alarm(int timer) {
  if (timer != 0) return;
  // After the hold, the timer restarts itself for one frame at a time and takes 0.01 each time, so
  // a full alpha needs about 100 more frames. `on_step` then removes the body; the epsilon absorbs
  // what rounding leaves above zero.
  if (image_alpha > kAlphaEpsilon) {
    image_alpha -= kNukedFade;
    alarm[0] = 1;
  }
}

// --- body pieces ---

void o_z01_bodypart::on_create() {
  eng::Random& r = world().random();
  image_index = 0;
  image_speed = 0;
  image_angle = r.real(0, 360);
  // The flight direction is drawn separately from the picture's angle, so a piece need not point
  // the way it flies.
  motion_set(r.real(0, 360), kPieceSpeed);
  // The call is virtual and made from `on_create`, after construction, so a head or limb gets its
  // own lower value and slides further.
  friction = piece_friction();
  alarm[0] = kPieceFrames;
}

void o_z01_bodypart::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_zombies() {
  using eng::Kinds;
  Kinds::add<o_z01_idle, o_zcoll>("o_z01_idle",
                                  {.sprite = "s_z01_run", .mask = "s_z01_mask", .depth = -19});
  Kinds::add<o_z01bite>("o_z01bite", {.sprite = "s_z01bite", .depth = -18});
  Kinds::add<o_z01_die01, o_noncollclass>("o_z01_die01", {.sprite = "s_z01_die", .depth = -12});
  Kinds::add<o_z01_died01, o_noncollclass>("o_z01_died01", {.sprite = "s_z01_dead", .depth = -11});
  Kinds::add<o_z01nuked, o_noncollclass>("o_z01nuked", {.sprite = "s_z01_nuked", .depth = -11});
  // This kind has no sprite because it serves as the parent of the pieces below. They must stay
  // registered under it, or the sweep over `o_z01_bodypart` would miss them.
  Kinds::add<o_z01_bodypart, o_noncollclass>("o_z01_bodypart");
  Kinds::add<o_z01_head, o_z01_bodypart>("o_z01_head", {.sprite = "s_z01_head", .depth = -13});
  Kinds::add<o_z01_limb01, o_z01_bodypart>("o_z01_limb01",
                                           {.sprite = "s_z01_limb01", .depth = -13});
  Kinds::add<o_z01_limb02, o_z01_bodypart>("o_z01_limb02",
                                           {.sprite = "s_z01_limb02", .depth = -13});
  Kinds::add<o_z01_armright, o_z01_bodypart>("o_z01_armright",
                                             {.sprite = "s_z01_arm", .depth = -13});
  Kinds::add<o_z01_armleft, o_z01_bodypart>("o_z01_armleft", {.sprite = "s_z01_arm", .depth = -13});
  Kinds::add<o_z01_legright, o_z01_bodypart>("o_z01_legright",
                                             {.sprite = "s_z01_leg", .depth = -13});
  Kinds::add<o_z01_legleft, o_z01_bodypart>("o_z01_legleft", {.sprite = "s_z01_leg", .depth = -13});
}

}  // namespace battle
