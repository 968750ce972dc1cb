// Protect the colony (command 7): the squad walks to the colony's protect
// point and fires from there at the nearest zombie; zombies that come within
// 20 pixels get the knife. A soldier whose walk has brought him no nearer to
// the point for two seconds (the crowd on it, or what the player built round
// it, is in his way) holds the ground he reached and fights from there.

#include <array>

#include "battle/horde/zombie.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_poses.h"
#include "battle/squad/squad_orders.h"
#include "battle/squad/squad_terms.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace battle {
namespace {

namespace ss = soldier_sprite;

constexpr double kStabReach = 20;
constexpr double kFireReach = 600;
constexpr double kWalkAnimation = 0.4;
constexpr double kRifleStep = 4, kSidearmStep = 5;
constexpr double kSlashFrame = 5;
constexpr double kStabAnimation = 0.5;
constexpr double kUp = 90;
constexpr int kPatience = 60;  // frames without headway before he holds his ground
constexpr double kHeadway = 1;

struct GuardRow {
  const char* fire;
  double aim_speed;
  const char* ready;
};

// Machine gun, shotgun, sniper rifle, handgun.
constexpr std::array<GuardRow, 4> kGuns = {{
    {ss::kMachFire, 0.5, ss::kReady},
    {ss::kShotFire, 0.4, ss::kReady},
    {ss::kSnipFire, 0.3, ss::kReady},
    {ss::kHgunFire, 0.3, ss::kHgunReady},
}};

void hold_still(object_sol_idle& s, double animation) {
  s.set_speed(0);
  s.image_speed = animation;
}

void walk_to_point(object_sol_idle& s, Weapon weapon, const o_protectpoint& point) {
  const bool rifle = weapon != Weapon::kHandgun && weapon != Weapon::kKnife;
  s.set_sprite(rifle ? ss::kWalk : weapon == Weapon::kHandgun ? ss::kHgunMove : ss::kKnifeMove);
  walk_step(s, point.x, point.y, rifle ? kRifleStep : kSidearmStep);
  turn_to_point(s, point.x, point.y);
  s.image_speed = kWalkAnimation;
  object_sol_idle::PointWalk& walk = s.point_walk;
  const double distance = eng::point_distance(s.x, s.y, point.x, point.y);
  if (walk.nearest < 0 || distance < walk.nearest - kHeadway) {
    walk.nearest = distance;
    walk.stalled = 0;
  } else {
    ++walk.stalled;
  }
}

// On the point with a gun: fire at a target between 20 and 600 pixels with a
// clear line, else stand ready facing it.
void guard_with_gun(object_sol_idle& s, const GuardRow& row, const o_z01_idle& t, double gap,
                    bool clear) {
  const bool in_reach = gap > kStabReach && gap < kFireReach;
  // The arm rule fires again whenever the timer is idle, so a soldier left
  // in the fire pose when the gates opened starts shooting at once.
  if (in_reach && clear && s.alarm[0] == -1) {
    s.alarm[0] = 1;
    s.set_sprite(row.fire);
  }
  if (shows(s, row.fire) && in_reach && clear) {
    face_point(s, t.x, t.y);
    hold_still(s, row.aim_speed);
  }
  if (in_reach && !clear) {
    face_point(s, t.x, t.y);
    hold_still(s, 0);
    s.set_sprite(row.ready);
  }
  if (gap > kFireReach) {
    face_point(s, t.x, t.y);
    hold_still(s, 0);
    s.set_sprite(row.ready);
  }
}

}  // namespace

void protect_colony(object_sol_idle& s) {
  eng::World& w = s.world();
  const Weapon weapon = *weapon_in_hand(s);
  const SquadSight sight = look_around(s);
  if (sight.zombies && stab_on_frame(s, ss::kKnifeAttack, kSlashFrame)) {
    w.create<o_knifslas>(s.x, s.y);
  }
  if (s.movefront != 0 || s.moveback != 0) return;
  const o_protectpoint* point = w.first<o_protectpoint>();
  const bool alive = s.life > 0;
  const bool held_up = s.point_walk.stalled >= kPatience;
  if (sight.zombies && point && !touching_zombie(s) && !w.overlapping<o_protectpoint>(s) &&
      !held_up) {
    walk_to_point(s, weapon, *point);
  }
  // Measured after the walk step, as the rules below come after it.
  const bool reached = w.overlapping<o_protectpoint>(s) != nullptr;
  if (reached || !sight.zombies) s.point_walk = {};
  const bool on_point = reached || s.point_walk.stalled >= kPatience;

  const o_z01_idle* t = sight.target;
  const double gap = t ? gap_to(s, *t) : 0;
  const bool clear = t && line_clear(s, *t, SightLine::kItemsWalls);
  if (t && on_point && !touching_zombie(s) && alive && weapon != Weapon::kKnife) {
    guard_with_gun(s, kGuns[static_cast<size_t>(weapon)], *t, gap, clear);
  }
  if (!sight.zombies) {
    const bool rifle = weapon == Weapon::kMachineGun || weapon == Weapon::kShotgun;
    if ((rifle && on_point) || weapon == Weapon::kSniper ||
        (weapon == Weapon::kHandgun && on_point)) {
      hold_still(s, 0);
      s.set_sprite(weapon == Weapon::kHandgun ? ss::kHgunIdle : ss::kReady);
      s.set_direction(kUp);
    } else if (weapon == Weapon::kKnife && alive) {
      s.set_sprite(ss::kKnifeIdle);
      s.image_angle = s.direction();
      s.set_direction(kUp);
      hold_still(s, 0);
    }
  }
  if (t && gap < kStabReach && alive) {
    const bool stabs =
        weapon == Weapon::kMachineGun || (weapon == Weapon::kKnife ? on_point && clear : clear);
    if (stabs) {
      face_point(s, t->x, t->y);
      s.set_sprite(ss::kKnifeAttack);
      s.image_speed = kStabAnimation;
    }
  }
  if (weapon == Weapon::kKnife && t && on_point && !touching_zombie(s) && alive &&
      gap > kStabReach && gap < kFireReach) {
    s.set_sprite(ss::kKnifeIdle);
    face_point(s, t->x, t->y);
    hold_still(s, 0);
  }
}

}  // namespace battle
