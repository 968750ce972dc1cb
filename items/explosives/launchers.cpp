// The explosives that act beyond their own spot: the shooter's fans of
// explosive balls, the sticky bomb that rides a zombie, and the firework
// rocket that flies once lit.

#include "battle/horde/zombie.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "items/explosives/chain.h"
#include "items/explosives/explosives.h"
#include "items/explosives/standard_explosion.h"

namespace items {
namespace {

constexpr int kShooterLightAlarm = 0, kShooterLockAlarm = 1, kShooterBlowAlarm = 7;
constexpr int kShooterLock = 50;
constexpr double kBallsAhead = 50, kBallSpeed = 8;
constexpr int kBallFuse = 80;
constexpr double kFan[] = {-40, -30, 0, 30, 40};

constexpr int kStickyFuse = 100;
constexpr double kStickyDepth = -1;

constexpr int kRocketFuseAlarm = 0, kRocketFlightAlarm = 1;
constexpr double kRocketSpeed = 10;
constexpr int kRocketFuse = 200;

// A zombie, a placed item, a wall or a door: what balls and rockets blow on.
bool meets_something(eng::Instance& self) {
  eng::World& w = self.world();
  return w.overlapping<battle::o_z01_idle>(self) || w.overlapping<battle::o_itemscollision>(self) ||
         w.overlapping<battle::o_wallcoll>(self) || w.overlapping<battle::o_doorcoll>(self);
}

}  // namespace

void object_it_ExpShooter::light() {
  if (armed()) alarm[kShooterLightAlarm].arm_if_idle(1);
}

void object_it_ExpShooter::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kShooterLockAlarm) {
    Fired = 0;
  } else if (timer == kShooterBlowAlarm) {
    standard_explosion(*this);
  } else if (timer == kShooterLightAlarm) {
    // Lit every frame by its wire: the blow, once due, is not put off.
    if (life <= 0) {
      alarm[kShooterBlowAlarm].arm_if_idle(1);
      return;
    }
    if (installed != 1 || Fired != 0) return;
    Fired = 1;
    alarm[kShooterLockAlarm] = kShooterLock;
    image_index += 1;
    set_direction(image_angle);
    const double bx = x + eng::lengthdir_x(kBallsAhead, image_angle);
    const double by = y + eng::lengthdir_y(kBallsAhead, image_angle);
    for (double turn : kFan) {
      o_ExploBall* ball = world().create<o_ExploBall>(bx, by);
      ball->set_direction(image_angle + turn);
      ball->image_angle = image_angle + turn;
      ball->set_speed(kBallSpeed);
      ball->alarm[0] = kBallFuse;
    }
    world().audio().play("snd_missilemove");
    life -= 1;
  }
}

void o_ExploBall::on_step() {
  if (meets_something(*this)) alarm[0] = 1;
}

void o_ExploBall::on_alarm(int timer) {
  if (timer == 0) standard_explosion(*this);
}

void object_it_StickBomb::on_end_step() {
  PlacedItem::on_end_step();
  if (!armed()) return;
  // A zombie killed under it keeps its id as a body: the bomb stays there
  // for the next zombie to carry on.
  if (const battle::o_z01_idle* rider = world().get_as<battle::o_z01_idle>(target)) {
    move_to(rider->x, rider->y);
    alarm[0].arm_if_idle(kStickyFuse);
  } else {
    depth = kStickyDepth;
    target = eng::noone;
  }
}

void object_it_StickBomb::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == 0) standard_explosion(*this);
}

void object_it_FireRocket::light() {
  if (armed()) alarm[kRocketFlightAlarm].arm_if_idle(1);
}

void object_it_FireRocket::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kRocketFuseAlarm) {
    standard_explosion(*this);
  } else if (timer == kRocketFlightAlarm) {
    if (armed() && meets_something(*this)) alarm[kRocketFuseAlarm] = 1;
    alarm[kRocketFlightAlarm] = 1;
    if (speed() != kRocketSpeed) {
      set_direction(image_angle);
      set_speed(kRocketSpeed);
      world().audio().play("snd_missilemove");
    }
    alarm[kRocketFuseAlarm].arm_if_idle(kRocketFuse);
  }
}

}  // namespace items
