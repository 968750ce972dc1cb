/*
 * Keeps the sniper's laser on a soldier and marks the zombies it crosses. A step of the controller
 * runs in a fixed order: make a laser if one is wanted, move it with the soldier, clear lasers
 * away, then tint and sort the zombies. The laser's own position, direction and image_angle carry
 * the state from one frame to the next.
 */
#include "battle/squad/laser_sight.h"

#include "battle/horde/zombie.h"
#include "battle/hud/hud_switches.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr double kSniperFrame = 2;  // the main weapon switch's
constexpr double kMadeAhead = 3, kRideAhead = 10;
constexpr int kInSightsDepth = -11, kOutOfSightsDepth = -5;

bool aims(const object_sol_idle& s) {
  const std::string& n = s.sprite_name();
  return n == soldier_sprite::kReady || n == soldier_sprite::kSnipFire ||
         n == soldier_sprite::kSnipFireMove;
}

// Tests the bounding box against a line, not the laser's sprite: from (100, 200) at angle 0 the
// line ends at (1090, 200).
bool on_laser(const o_z01_idle& z, const o_sniperlazer& l) {
  const double a = l.image_angle;
  return eng::segment_hits_box(l.x, l.y, l.x + eng::lengthdir_x(o_sniperlazer::kLength, a),
                               l.y + eng::lengthdir_y(o_sniperlazer::kLength, a), z.bbox());
}

}  // namespace

void object_ammo_control::on_step() {
  eng::World& w = world();
  // Without soldiers nothing below runs, so a laser and the zombies' tints stay as they were.
  if (!w.exists<object_sol_idle>()) return;
  const object_weap_switch* sw = w.first<object_weap_switch>();
  const bool sniper_shown = sw && sw->image_index == kSniperFrame;

  if (sniper_shown && !w.exists<o_sniperlazer>()) {
    for (const object_sol_idle* s : w.all<object_sol_idle>()) {
      if (s->selected != 1 || !aims(*s)) continue;
      w.create<o_sniperlazer>(s->x + eng::lengthdir_x(kMadeAhead, s->image_angle),
                              s->y + eng::lengthdir_y(kMadeAhead, s->image_angle));
      break;
    }
  }

  // It points where the soldier headed a frame ago: its facing takes its own
  // last direction before the direction takes his.
  w.each<o_sniperlazer>([&w](o_sniperlazer& l) {
    // The laser's own point finds the soldier; off him, it keeps its place and angles.
    const object_sol_idle* s = w.at_point<object_sol_idle>(l.x, l.y);
    if (!s) return;
    l.image_angle = l.direction();
    l.set_direction(s->direction());
    l.move_to(s->x + eng::lengthdir_x(kRideAhead, l.image_angle),
              s->y + eng::lengthdir_y(kRideAhead, l.image_angle));
  });

  // Several lasers all go, not just the extras; a later step can make a single one again.
  if (w.count<o_sniperlazer>() > 1 || !sniper_shown) {
    w.each<o_sniperlazer>([](o_sniperlazer& l) { l.destroy(); });
  }

  const std::vector<o_sniperlazer*> lasers = w.all<o_sniperlazer>();
  w.each<o_z01_idle>([&lasers](o_z01_idle& z) {
    bool sighted = false;
    for (const o_sniperlazer* l : lasers) sighted = sighted || on_laser(z, *l);
    // Written for lit and unlit zombies alike, so one that leaves the laser returns to white and
    // depth -5.
    z.image_blend = sighted ? eng::c_red : eng::c_white;
    z.depth = sighted ? kInSightsDepth : kOutOfSightsDepth;
  });
}

void register_laser_sight() {
  using eng::Kinds;
  Kinds::add<object_ammo_control>("object_ammo_control", {.visible = false});
  Kinds::add<o_sniperlazer>("o_sniperlazer", {.sprite = "s_sniperlazer", .visible = false});
}

}  // namespace battle
