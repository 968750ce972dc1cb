// The turret bot: keeps the nearest zombie 100 to 200 px away and shoots it
// every 10 frames while the line is clear; in the preparation phase it holds
// still. Spent, it ends in the harmless bot explosion.

#include "battle/horde/zombie.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/bots/bots.h"

namespace items {
namespace {

// Distances in px. Between kNear and kFar the bot shoots, outside that band it moves, and from
// kOutOfReach on it ignores the zombie.
constexpr double kNear = 100, kFar = 200, kOutOfReach = 1000;
constexpr int kShotPeriod = 10;
constexpr double kShotSpeed = 20;
constexpr int kShotLife = 50;

// The distance picks one action per call: at 250 px the bot walks in, at 150 it stands and shoots,
// at 60 it backs off. At 0 px or from 1000 px on, no branch applies.
void run(object_item_turretbug& bot, battle::o_z01_idle& z) {
  eng::World& w = bot.world();
  const double d = eng::World::distance(bot, z);
  const double to_z = eng::point_direction(bot.x, bot.y, z.x, z.y);
  auto walk = [&](double step) {
    w.step_towards(bot, z.x, z.y, step);
    bot.image_angle = to_z;
    bot.image_speed = 1;
  };
  if (above(d, kFar) && below(d, kOutOfReach)) {
    walk(kBotStep);
  } else if (above(d, kNear) && !above(d, kFar) && bot.ammo > 0) {
    // A distance that is neither above nor below 200 fails this test, so the bot takes one more
    // step in, as it does when the line is blocked.
    if (below(d, kFar) && line_clear(w, bot, z.x, z.y)) {
      bot.image_speed = 0;
      face(bot, z.x, z.y);
      if (bot.firing == 0) {
        bot.firing = 1;
        bot.ammo -= 1;
        shoot<o_BugAmmo>(bot);
        w.audio().play("snd_machinegunfire");
        // Only an idle timer (-1) is started, so a countdown under way is not stretched. Until it
        // fires, `firing` stays 1 and the bot merely turns with its target.
        if (bot.alarm[object_item_turretbug::kShotTimer] == -1) {
          bot.alarm[object_item_turretbug::kShotTimer] = kShotPeriod;
        }
      }
    } else {
      walk(kBotStep);
    }
  } else if (above(d, kNear) && !above(d, kFar)) {
    // With no ammo left, a zombie in the band ends the bot here without waiting for the shot
    // timer.
    bot_explosion(bot);
  } else if (above(d, 0) && !above(d, kNear)) {
    bot.set_direction(to_z);
    // The negative step moves it away while it still looks at the zombie.
    walk(-kBotStep);
  }
}

}  // namespace

void object_item_turretbug::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  ensure_control<o_TurretBugControl>(*this);
}

void object_item_turretbug::on_step() {
  // Read before the base step, which may set `installed`; comparing afterwards would miss the
  // change.
  const bool was_installed = installed == 1;
  PlacedItem::on_step();
  if (!alive() || placed != 1) return;
  if (!was_installed) ensure_control<o_TurretBugControl>(*this);
  if (preparing(world())) image_speed = 0;
}

void object_item_turretbug::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer != kShotTimer) return;
  if (ammo > 0) {
    firing = 0;
  } else {
    bot_explosion(*this);
  }
}

void object_item_turretbug::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("ammo", ammo);
  v("firing", firing);
}

void o_TurretBugControl::on_step() {
  eng::World& w = world();
  // Asked once per frame for all bots; each bot then picks the zombie nearest to itself.
  const bool zombies = w.exists<battle::o_z01_idle>();
  run_bots<object_item_turretbug>(*this, [&w, zombies](object_item_turretbug& bot) {
    if (!zombies || preparing(w)) return;
    if (battle::o_z01_idle* z = nearest_zombie(w, bot.x, bot.y)) run(bot, *z);
  });
}

void o_BugAmmo::on_create() {
  set_speed(kShotSpeed);
  // 50 frames at 20 px each let a shot fly about 1000 px before the timer removes it.
  alarm[0] = kShotLife;
}

void o_BugAmmo::on_alarm(int timer) {
  if (timer == 0) destroy();
}

}  // namespace items
