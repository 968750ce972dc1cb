/*
 * Flies, lands and ends the shots the turrets fire. The bullet sets its speed and looks once for a
 * head to flash at. Spear and arrow share StickingShot, whose touched and sticked flags carry a
 * strike from on_step into on_end_step, while the subclasses supply the damage and the reactions.
 * The missile starts seeking in on_step and then homes from its own alarm, with targetmade
 * recording how far that has gone.
 */
#include "items/turrets/turret_projectiles.h"

#include <algorithm>

#include "battle/day/gate_switch.h"
#include "battle/effects/blast_effects.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/items_control.h"
#include "battle/rules/placed_stubs.h"
#include "battle/squad/projectiles.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/turrets/turret_heads.h"
#include "items/turrets/turret_targets.h"

namespace items {
namespace {

using battle::o_z01_idle;

constexpr double kFlashAhead = 15;
constexpr int kShotLife = 100;
constexpr int kSpentDepth = 510;  // behind everything else
constexpr double kHomingReach = 2000;
constexpr int kSeekDelay = 20;
constexpr double kBurstAhead = 32;
constexpr int kProjectileDepth = -21;
constexpr int kMineBlastLife = 30;

// Looked up at the moment of use; with no rules table in the world the answer is 0, so a strike
// then takes no health.
double rule(const eng::Instance& self, double battle::o_items_control::*value) {
  const battle::o_items_control* table = self.world().first<battle::o_items_control>();
  return table ? table->*value : 0;
}

}  // namespace

void o_turrbullet::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = kProjectileDepth;
  set_speed(kSpeed);
}

// The flash shows at the head whose muzzle the bullet leaves.
void o_turrbullet::on_step() {
  // The flag is set before the search, so a bullet with no head under its point on the first step
  // never flashes at one it flies over later.
  if (bsmade != 0) return;
  bsmade = 1;
  eng::World& w = world();
  if (const o_item_turhead* head = w.at_point<o_item_turhead>(x, y)) {
    const double d = head->direction();
    auto* flash = w.create<battle::o_bsprk01>(head->x + eng::lengthdir_x(kFlashAhead, d),
                                              head->y + eng::lengthdir_y(kFlashAhead, d));
    flash->image_angle = d;
  }
}

void o_turrbullet::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("created", created);
  v("bsmade", bsmade);
}

void StickingShot::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = kProjectileDepth;
  set_speed(kSpeed);
  // Counts from creation and is not set again on a strike, so flying and riding share the 100
  // frames; at 20 a frame an unhindered shot covers about 2000.
  alarm[kLifeTimer] = kShotLife;
}

void StickingShot::on_step() {
  eng::World& w = world();
  o_z01_idle* under = w.at_point<o_z01_idle>(x, y);
  // Sticking goes by the shot's point and comes before the obstacle test, which the zero speed
  // then skips, so a shot that has just stuck is not sent to the spent depth.
  if (under && sticked == 0) {
    sticked = 1;
    set_speed(0);
    on_stuck(*under);
  }
  // State 3 is final: nothing leads back to riding, so a shot that has lost its zombie is not
  // picked up by the next one.
  if (sticked == 2 && !under) sticked = 3;
  // One step ahead along each axis alone, so it stops just short; a shot at
  // rest has stopped already.
  if (speed() != 0 &&
      (level_blocker_at(w, x + hspeed(), y) || level_blocker_at(w, x, y + vspeed()))) {
    // Marking it touched rules out any later damage, yet sticked is still 0, so a zombie walking
    // onto the resting shot can carry it along.
    set_speed(0);
    touched = 1;
    depth = kSpentDepth;
  }
  // The box overlap uses up the one strike, and the health comes off the zombie under the shot's
  // point, if there is one.
  if (touched == 0 && w.overlapping<o_z01_idle>(*this)) {
    touched = 1;
    if (o_z01_idle* struck = w.at_point<o_z01_idle>(x, y)) {
      struck->zomb01health -= damage();
      on_struck(*struck);
    }
  }
}

// After the frame's motion it rides the zombie its point lies on.
void StickingShot::on_end_step() {
  const o_z01_idle* under = world().at_point<o_z01_idle>(x, y);
  if (!under) return;
  if (sticked == 1) sticked = 2;
  if (sticked == 2) {
    move_to(under->x, under->y);
    image_angle = under->image_angle + 180;
  }
}

void StickingShot::on_alarm(int timer) {
  if (timer == kLifeTimer) destroy();
}

void StickingShot::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("touched", touched);
  v("sticked", sticked);
}

double o_spammo::damage() const { return rule(*this, &battle::o_items_control::dam_spearbull); }

void o_spammo::on_stuck(eng::Instance& zombie) {
  image_index = 1;
  auto* blood = world().create<battle::o_ranblood01>(x, y);
  blood->image_angle = zombie.image_angle + 180;
  blood->set_direction(zombie.direction() + 180);
}

double o_arrammo::damage() const { return rule(*this, &battle::o_items_control::dam_arrbull); }

void o_arrammo::on_struck(eng::Instance& zombie) {
  world().create<battle::o_buls01>(zombie.x, zombie.y);
}

void o_homammo::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = kProjectileDepth;
  set_speed(kStartSpeed);
  sparks();
}

void o_homammo::sparks() { world().create<battle::o_msprk01>(x, y); }

// A step straight at the point, never past it, and a turn to face it.
void o_homammo::close_on(double tx, double ty) {
  // With speed 12 and the point 5 away the step is 5 and lands on it. The new direction then turns
  // the missile's ordinary motion the same way.
  const double d = eng::point_direction(x, y, tx, ty);
  const double step = std::min(speed(), eng::point_distance(x, y, tx, ty));
  move_to(x + eng::lengthdir_x(step, d), y + eng::lengthdir_y(step, d));
  set_direction(d);
  image_angle = d;
}

void o_homammo::on_step() {
  eng::World& w = world();
  if (!w.exists<battle::object_maingateswitch>()) {
    // Leaving here means there is a zombie for target to point at below.
    if (!w.exists<o_z01_idle>()) {
      destroy();
      return;
    }
    const o_z01_idle* target = nearest_zombie(w, x, y);
    // Reach is measured between boxes but the heading goes to the zombie nearest the missile's
    // point, so the two can be different zombies.
    if (closest_zombie(w, *this).gap < kHomingReach) {
      if (targetmade == 0) {
        targetmade = 1;
        w.audio().play("snd_missilemove");
        sparks();
      } else if (targetmade == 1) {
        // Armed only while idle at -1; setting it on every step would put off the first homing run
        // for as long as the missile seeks.
        if (alarm[kHomingTimer] == -1) alarm[kHomingTimer] = kSeekDelay;
        close_on(target->x, target->y);
      }
    } else if (eng::World::distance(*this, *target) > kHomingReach) {
      // Out of reach it flies straight on; at exactly the reach, as it was.
      set_speed(kStraightSpeed);
      sparks();
      image_angle = direction();
    }
  }
  // Zombies are tested before obstacles, so a missile touching both bursts. The flashes show 32
  // ahead, while the blast area lies on the missile's own point.
  if (w.overlapping<o_z01_idle>(*this)) {
    const double a = image_angle;
    const double ex = x + eng::lengthdir_x(kBurstAhead, a),
                 ey = y + eng::lengthdir_y(kBurstAhead, a);
    w.effects().create(eng::EffectKind::kFlare, ex, ey, eng::EffectSize::kLarge, eng::c_white);
    w.effects().create(eng::EffectKind::kFirework, ex, ey, eng::EffectSize::kMedium, eng::c_white);
    w.audio().play("snd_missileexplosion");
    w.audio().play("snd_missilemove");
    sparks();
    lay_area<battle::o_mineradius>(w, x, y, kMineBlastLife);
    destroy();
  } else if (meets_level_blocker(w, *this)) {
    w.audio().play("snd_missileexplosion");
    destroy();
  }
}

// Homing: from the first run on, every frame, faster each time.
void o_homammo::on_alarm(int timer) {
  if (timer != kHomingTimer) return;
  eng::World& w = world();
  // Returning without setting the alarm ends the chain of runs; a missile still at targetmade 1 is
  // armed again by on_step.
  if (!w.exists<o_z01_idle>() || closest_zombie(w, *this).gap >= kHomingReach) return;
  targetmade = 2;
  // From 3, at 0.3 a run, the top speed of 12 takes about 30 runs; a missile that had been flying
  // straight at 20 drops to 12 at once.
  set_speed(std::min(speed() + kSpeedUp, kTopSpeed));
  const o_z01_idle* target = nearest_zombie(w, x, y);
  close_on(target->x, target->y);
  alarm[kHomingTimer] = 1;
}

void o_homammo::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("targetmade", targetmade);
}

void register_turret_projectiles() {
  using eng::Kinds;
  Kinds::add<o_turrbullet>("o_turrbullet", {.sprite = "s_turrbullet"});
  Kinds::add<o_spammo>("o_spammo", {.sprite = "s_spammo"});
  Kinds::add<o_arrammo>("o_arrammo", {.sprite = "s_arrammo"});
  Kinds::add<o_homammo>("o_homammo", {.sprite = "s_homammo"});
}

}  // namespace items
