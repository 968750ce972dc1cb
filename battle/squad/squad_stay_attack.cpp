// Stay and attack (command 4): the squad holds its ground and fires at the
// nearest zombie in range with a clear line of sight; while the panel's MOVE
// FRONT or MOVE BACK is held it walks up or down the screen, firing as it
// goes.

#include <array>

#include "battle/horde/zombie.h"
#include "battle/hud/command_panel.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_poses.h"
#include "battle/squad/squad_orders.h"
#include "battle/squad/squad_terms.h"
#include "engine/core/world.h"

namespace battle {
namespace {

namespace ss = soldier_sprite;

constexpr double kRange = 400;
constexpr double kKnifeReach = 20;  // the knife's range while standing
constexpr double kWalkStep = 5;
constexpr double kWalkOffset = 3;  // the point above or below him he steps to
constexpr double kWalkAnimation = 0.3;
constexpr double kKnifeSlashFrame = 3;
constexpr double kUp = 90, kDown = 270;

struct AttackRow {
  double object_sol_idle::*ammo;  // null for the knife
  const char* fire;
  double aim_speed;
  const char* ready;
  const char* idle;
  const char* walk_fire;
  double walk_fire_speed;
  const char* walk;
};

// Machine gun, shotgun, sniper rifle, handgun, knife.
const std::array<AttackRow, 5> kRows = {{
    {&object_sol_idle::machineammo, ss::kMachFire, 0.5, ss::kReady, ss::kIdle, ss::kMachFireMove,
     0.3, ss::kWalk},
    {&object_sol_idle::shotgunammo, ss::kShotFire, 0.3, ss::kReady, ss::kIdle, ss::kShotFireMove,
     0.3, ss::kWalk},
    {&object_sol_idle::sniperammo, ss::kSnipFire, 0.3, ss::kReady, ss::kIdle, ss::kSnipFireMove,
     0.3, ss::kWalk},
    {&object_sol_idle::handgunammo, ss::kHgunFire, 0.2, ss::kHgunReady, ss::kIdle,
     ss::kHgunFireMove, 0.2, ss::kHgunMove},
    {nullptr, ss::kKnifeAttack, 0.5, ss::kKnifeIdle, ss::kKnifeIdle, ss::kKnifeAttackMove, 0.5,
     ss::kKnifeMove},
}};

double button_frame(eng::World& w, bool front) {
  const eng::Instance* b = front ? static_cast<eng::Instance*>(w.first<o_movefront>())
                                 : static_cast<eng::Instance*>(w.first<o_moveback>());
  return b ? b->image_index : -1;
}

// Walking up for front, down for back; no step with both held.
void walk_by_buttons(object_sol_idle& s) {
  if (s.movefront == 1 && s.moveback == 0) walk_step(s, s.x, s.y - kWalkOffset, kWalkStep);
  if (s.moveback == 1 && s.movefront == 0) walk_step(s, s.x, s.y + kWalkOffset, kWalkStep);
}

}  // namespace

void stay_and_attack(object_sol_idle& s) {
  eng::World& w = s.world();
  const Weapon weapon = *weapon_in_hand(s);
  const AttackRow& row = kRows[static_cast<size_t>(weapon)];
  const bool knife = weapon == Weapon::kKnife;
  const SquadSight sight = look_around(s);
  const bool standing = s.movefront == 0 && s.moveback == 0;
  const bool alive = s.life > 0;
  const bool has_ammo = knife || s.*row.ammo > 0;
  const double gap = sight.zombies ? nearest_zombie_gap(s) : 0;
  const double range = knife && standing ? kKnifeReach : kRange;
  const bool clear = sight.target && line_clear(s, *sight.target, SightLine::kItemsWallsDoors);
  const o_z01_idle* t = sight.target;

  // 1. The knife cuts as the stab passes its frame.
  if (knife && standing && stab_on_frame(s, ss::kKnifeAttack, kKnifeSlashFrame)) {
    w.create<o_knifslas>(s.x, s.y);
  }
  if (standing && alive && sight.zombies) {
    const bool fight = !sight.gate_switch && gap < range && clear;
    // 2. Arm.
    if (fight) {
      if (knife) {
        show(s, row.fire, row.aim_speed);
        face_point(s, t->x, t->y);
      } else if (has_ammo && s.alarm[0] == -1) {
        s.alarm[0] = 1;
        s.set_sprite(row.fire);
      }
    }
    // 3. Aim.
    if (!knife && shows(s, row.fire) && !sight.gate_switch && has_ammo && gap < kRange && clear) {
      face_point(s, t->x, t->y);
      s.image_speed = row.aim_speed;
    }
    // 4. A blocked line: ready, turned on the target.
    if (gap < range && !clear && (weapon != Weapon::kSniper || !sight.gate_switch)) {
      show_held(s, row.ready);
      if (weapon == Weapon::kHandgun) {
        s.image_angle = s.direction();
        s.set_direction(eng::point_direction(s.x, s.y, t->x, t->y));
      } else {
        face_point(s, t->x, t->y);
      }
    }
    // 5. Out of range: ready.
    if (gap >= range) {
      show_held(s, row.ready);
      if (weapon == Weapon::kHandgun || knife) {
        s.image_angle = s.direction();
      } else {
        face_point(s, t->x, t->y);
      }
    }
  }
  // 6. No zombie: at ease, and facing up from the next frame.
  if (standing && alive && !sight.zombies) {
    show_held(s, row.idle);
    s.image_angle = s.direction();
    s.set_direction(kUp);
  }
  // 7. The move buttons, while the panel shows them.
  if (w.exists<o_movefront>()) s.movefront = button_frame(w, true) == 1 ? 1 : 0;
  if (w.exists<o_moveback>()) s.moveback = button_frame(w, false) == 1 ? 1 : 0;
  const bool walking = s.movefront == 1 || s.moveback == 1;
  // 8. Arm while walking; the knife's walking stab cuts nothing.
  if (walking && alive && sight.zombies && !sight.gate_switch && s.alarm[0] == -1 && has_ammo &&
      gap < kRange && clear) {
    if (!knife) s.alarm[0] = 1;
    s.set_sprite(row.walk_fire);
  }
  // 9. Otherwise the walk.
  if (walking && sight.zombies && alive && !shows(s, row.walk_fire)) s.set_sprite(row.walk);
  // 10. Walking while firing.
  if (shows(s, row.walk_fire) && has_ammo && t) {
    walk_by_buttons(s);
    face_point(s, t->x, t->y);
    s.image_speed = row.walk_fire_speed;
  }
  // 11. Walking.
  if (shows(s, row.walk) && alive) {
    walk_by_buttons(s);
    if (s.movefront == 1 && s.moveback == 0) s.image_angle = kUp, s.set_direction(kUp);
    if (s.moveback == 1 && s.movefront == 0) s.image_angle = kDown, s.set_direction(kDown);
    s.image_speed = kWalkAnimation;
  }
}

}  // namespace battle
