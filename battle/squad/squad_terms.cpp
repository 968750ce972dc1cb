/*
 * Measures a soldier's surroundings for the squad's rules and carries out their small actions on
 * him: turning, stepping and changing sprite. Nothing is stored here between calls, so a
 * SquadSight describes only the moment it was taken. The sprite, speed and frame set by the
 * display helpers are what stab_on_frame later reads.
 */
#include "battle/squad/squad_terms.h"

#include <cmath>

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/rules/collision_classes.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

SquadSight look_around(object_sol_idle& s) {
  eng::World& w = s.world();
  SquadSight sight;
  sight.zombies = w.exists<o_z01_idle>();
  sight.gate_switch = w.exists<object_maingateswitch>();
  // Nearest goes by his position, not by box gap, so this may not be the zombie nearest_zombie_gap
  // measures. Null when none is about.
  sight.target = sight.zombies ? w.nearest<o_z01_idle>(s.x, s.y) : nullptr;
  return sight;
}

double nearest_zombie_gap(object_sol_idle& s) {
  return s.world().nearest_gap(eng::kind_id<o_z01_idle>(), s);
}

double gap_to(const object_sol_idle& s, const eng::Instance& other) {
  return eng::World::distance(s, other);
}

bool line_clear(object_sol_idle& s, const eng::Instance& target, SightLine which) {
  eng::World& w = s.world();
  const double x1 = s.x, y1 = s.y, x2 = target.x, y2 = target.y;
  if (w.on_line<o_itemscollision>(x1, y1, x2, y2)) return false;
  if (w.on_line<o_wallcoll>(x1, y1, x2, y2)) return false;
  // With kItemsWalls a door in between leaves the line clear.
  if (which == SightLine::kItemsWallsDoors && w.on_line<o_doorcoll>(x1, y1, x2, y2)) return false;
  return true;
}

bool touching_zombie(object_sol_idle& s) { return s.world().overlapping<o_z01_idle>(s) != nullptr; }

void face_point(object_sol_idle& s, double px, double py) {
  const double d = eng::point_direction(s.x, s.y, px, py);
  s.image_angle = d;
  s.set_direction(d);
}

void turn_to_point(object_sol_idle& s, double px, double py) {
  s.image_angle = eng::point_direction(s.x, s.y, px, py);
}

void walk_step(object_sol_idle& s, double px, double py, double size) {
  s.world().step_towards(s, px, py, size);
}

bool shows(const object_sol_idle& s, const char* sprite) { return s.sprite_name() == sprite; }

void show(object_sol_idle& s, const char* sprite, double speed) {
  s.set_sprite(sprite);
  s.image_speed = speed;
}

void show_held(object_sol_idle& s, const char* sprite) {
  s.set_sprite(sprite);
  // Speed 0 also keeps stab_on_frame false while the pose is held.
  s.image_speed = 0;
  s.image_index = 0;
}

bool stab_on_frame(const object_sol_idle& s, const char* sprite, double frame) {
  if (!shows(s, sprite)) return false;
  // Stepping back by one speed finds the previous frame, so the test holds once per pass. At speed
  // 0.5 and frame 3, index 3.0 came from 2.5 and counts; 3.5 came from 3.0 and does not.
  return s.image_speed > 0 && std::floor(s.image_index) == frame &&
         std::floor(s.image_index - s.image_speed) != frame;
}

}  // namespace battle
