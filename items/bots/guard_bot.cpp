// The guard bot: belongs to the soldier who placed it. While zombies are
// about it follows him and, within 50 px of him, shoots every 10 frames at
// the zombie nearest to him if that zombie is under 300 px from the bot and
// the line is clear. It acts in both phases; when its owner is gone it
// adopts the soldier nearest to it. Spent, it blows up 10 frames after the
// last shot.

#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/bots/bots.h"

namespace items {
namespace {

constexpr double kClose = 50, kOutOfReach = 1000, kGuardRange = 300;
constexpr int kShotPeriod = 10;
constexpr double kShotSpeed = 30;
constexpr int kShotLife = 50;
constexpr double kWalkAnimation = 0.5;
constexpr int kDustMin = 2, kDustMax = 10;

using battle::o_z01_idle;
using battle::object_sol_idle;

double nearest_soldier_id(eng::World& w, double x, double y) {
  const object_sol_idle* s = w.nearest<object_sol_idle>(x, y);
  return s ? s->Individual_ID : 0;
}

void stand(object_item_guardbug& bot) {
  bot.set_speed(0);
  bot.image_speed = 0;
}

void guard(object_item_guardbug& bot, object_sol_idle& owner) {
  eng::World& w = bot.world();
  o_z01_idle* z = nearest_zombie(w, owner.x, owner.y);
  if (!z) return;
  if (!below(eng::World::distance(bot, *z), kGuardRange)) {
    stand(bot);
    face(bot, owner.x, owner.y);
    return;
  }
  if (bot.ammo <= 0) return;  // the shot timer ends it
  stand(bot);
  face(bot, z->x, z->y);
  if (bot.firing != 0 || !line_clear(w, bot, z->x, z->y)) return;
  bot.firing = 1;
  bot.ammo -= 1;
  o_GuardbotAmmo* shot = shoot<o_GuardbotAmmo>(bot);
  w.create<battle::o_buls01>(shot->x, shot->y)->image_angle = w.random().real(1, 360);
  w.effects().create(eng::EffectKind::kFlare, shot->x, shot->y, eng::EffectSize::kLarge,
                     eng::c_white);
  w.audio().play("snd_machinegunfire");
  if (bot.alarm[object_item_guardbug::kShotTimer] == -1) {
    bot.alarm[object_item_guardbug::kShotTimer] = kShotPeriod;
  }
}

void run(object_item_guardbug& bot) {
  eng::World& w = bot.world();
  object_sol_idle* owner = w.get_as<object_sol_idle>(bot.owner);
  if (!owner) {
    if (bot.owner == eng::noone && !bot.owner_lost) return;  // still searching
    // He died, or nobody carries the id: the soldier nearest the bot it is.
    bot.owner = eng::noone;
    bot.owner_lost = false;
    bot.Individual_ID = nearest_soldier_id(w, bot.x, bot.y);
    bot.alarm[object_item_guardbug::kOwnerTimer] = 1;
    return;
  }
  const double d = eng::World::distance(bot, *owner);
  if (above(d, kClose) && below(d, kOutOfReach)) {
    bot.image_speed = kWalkAnimation;
    w.step_towards(bot, owner->x, owner->y, kBotStep);
    bot.image_angle = bot.direction();
    if (bot.alarm[object_item_guardbug::kDustTimer] == -1) {
      bot.alarm[object_item_guardbug::kDustTimer] =
          static_cast<int>(w.random().integer(kDustMin, kDustMax));
    }
  } else if (!above(d, kClose)) {
    guard(bot, *owner);
  }
}

}  // namespace

void object_item_guardbug::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  Individual_ID = nearest_soldier_id(world(), x, y);
  alarm[kOwnerTimer] = 1;
  ensure_control<o_GuardBugControl>(*this);
}

void object_item_guardbug::on_step() {
  const bool was_installed = installed == 1;
  PlacedItem::on_step();
  if (!alive() || placed != 1) return;
  if (!was_installed) ensure_control<o_GuardBugControl>(*this);
}

void object_item_guardbug::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  eng::World& w = world();
  switch (timer) {
    case kOwnerTimer:
      if (!w.exists<object_sol_idle>()) {
        owner = eng::noone;
        alarm[kOwnerTimer] = 1;
      } else if (owner == eng::noone) {
        for (object_sol_idle* s : w.all<object_sol_idle>()) {
          if (s->Individual_ID == Individual_ID) {
            owner = s->id();
            break;
          }
        }
        owner_lost = owner == eng::noone;
      }
      break;
    case kDustTimer:
      w.create<battle::o_buls01>(x, y)->image_angle = w.random().real(0, 360);
      break;
    case kShotTimer:
      if (ammo > 0) {
        firing = 0;
      } else {
        bot_explosion(*this);
      }
      break;
    default:
      break;
  }
}

void object_item_guardbug::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("ammo", ammo);
  v("firing", firing);
  v("Individual_ID", Individual_ID);
  v("owner", eng::IdRef{owner});
}

void o_GuardBugControl::on_step() {
  eng::World& w = world();
  if (!w.exists<object_item_guardbug>()) {
    destroy();
    return;
  }
  if (!w.exists<o_z01_idle>()) {
    w.each<object_item_guardbug>([](object_item_guardbug& bot) {
      if (bot.image_speed != 0) bot.image_speed = 0;
    });
    return;
  }
  if (!w.exists<object_sol_idle>()) return;
  run_bots<object_item_guardbug>(*this, run);
}

void o_GuardbotAmmo::on_create() {
  set_speed(kShotSpeed);
  alarm[0] = kShotLife;
}

void o_GuardbotAmmo::on_alarm(int timer) {
  if (timer == 0) destroy();
}

}  // namespace items
