// The medic bot: serves the first soldier. While he is hurt it closes to
// 200 px of him and, with a clear line, shoots him a healing dart every 20
// frames; it acts in both phases. Out of darts, it walks to a hurt patient
// once more and ends in the harmless bot explosion.

#include "battle/day/gate_switch.h"
#include "battle/rules/collision_classes.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/bots/bots.h"

namespace items {
namespace {

constexpr double kReach = 200;
constexpr double kFullLife = 100;
constexpr double kHeal = 10;
constexpr int kDartPeriod = 20;
constexpr double kDartSpeed = 20;
constexpr int kDartLife = 100;

using battle::object_sol_idle;

void run(object_item_medicbug& bot, object_sol_idle& first) {
  eng::World& w = bot.world();
  if (bot.target == eng::noone) {
    if (first.life < kFullLife) bot.target = first.id();
    return;
  }
  // A patient who is gone (dead, turned) is no patient: choose again.
  object_sol_idle* patient = w.get_as<object_sol_idle>(bot.target);
  if (!patient || patient->life >= kFullLife) {
    bot.target = eng::noone;
    return;
  }
  const double d = eng::World::distance(bot, *patient);
  auto walk = [&] {
    w.step_towards(bot, patient->x, patient->y, kBotStep);
    bot.image_angle = bot.direction();
  };
  if (above(d, kReach)) {
    walk();
  } else if (bot.ammo > 0) {
    if (line_clear(w, bot, patient->x, patient->y)) {
      bot.image_speed = 0;
      face(bot, patient->x, patient->y);
      if (bot.firing == 0) {
        bot.firing = 1;
        bot.ammo -= 1;
        shoot<o_medInjection>(bot);
        if (bot.alarm[object_item_medicbug::kDartTimer] == -1) {
          bot.alarm[object_item_medicbug::kDartTimer] = kDartPeriod;
          bot.target = eng::noone;
        }
      }
    } else {
      bot.image_speed = 1;
      walk();
    }
  } else {
    bot_explosion(bot);
  }
}

}  // namespace

void object_item_medicbug::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  ensure_control<o_MedBugControl>(*this);
}

void object_item_medicbug::on_step() {
  const bool was_installed = installed == 1;
  PlacedItem::on_step();
  if (!alive() || placed != 1) return;
  if (!was_installed) ensure_control<o_MedBugControl>(*this);
  if (preparing(world())) {
    image_speed = 0;
    set_speed(0);
  }
}

void object_item_medicbug::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kDartTimer && ammo > 0) firing = 0;
}

void object_item_medicbug::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("ammo", ammo);
  v("firing", firing);
  v("target", eng::IdRef{target});
}

void o_MedBugControl::on_step() {
  eng::World& w = world();
  run_bots<object_item_medicbug>(*this, [&w](object_item_medicbug& bot) {
    if (object_sol_idle* first = w.first<object_sol_idle>()) run(bot, *first);
  });
}

void o_medInjection::on_create() {
  set_speed(kDartSpeed);
  alarm[kLifeTimer] = kDartLife;
  alarm[kTouchTimer] = 1;
}

void o_medInjection::on_alarm(int timer) {
  eng::World& w = world();
  if (timer == kLifeTimer) {
    destroy();
    return;
  }
  if (timer != kTouchTimer) return;
  alarm[kTouchTimer] = 1;
  if (object_sol_idle* s = w.overlapping<object_sol_idle>(*this)) {
    s->life += kHeal;
    w.create<battle::o_healupblue>(s->x, s->y);
    destroy();
  } else if (w.overlapping<battle::o_itemscollision>(*this) ||
             w.overlapping<battle::o_smallcollision>(*this) ||
             w.overlapping<battle::o_wallcoll>(*this) || w.overlapping<battle::o_doorcoll>(*this) ||
             w.overlapping<battle::object_colonygate>(*this)) {
    destroy();
  }
}

}  // namespace items
