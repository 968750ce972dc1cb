// Follow me (command 1) and stay idle (command 5): the two commands under
// which the squad never fires.

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_poses.h"
#include "battle/squad/squad_orders.h"
#include "battle/squad/squad_terms.h"
#include "engine/core/world.h"

namespace battle {
namespace {

namespace ss = soldier_sprite;

constexpr double kFollowStep = 5;
constexpr double kFollowAnimation = 0.4;

// The sprites of one weapon class: walking after the guide, standing at the
// guide, standing with no zombie about, and standing idle.
struct FollowLooks {
  const char* walk;
  const char* halt;
  const char* clear;
  const char* idle;
};

FollowLooks looks_for(Weapon weapon) {
  switch (weapon) {
    case Weapon::kHandgun:
      return {ss::kHgunMove, ss::kHgunReady, ss::kHgunIdle, ss::kHgunReady};
    case Weapon::kKnife:
      return {ss::kKnifeMove, ss::kKnifeIdle, ss::kKnifeIdle, ss::kKnifeIdle};
    default:
      return {ss::kWalk, ss::kIdle, ss::kIdle, ss::kIdle};
  }
}

void stand(object_sol_idle& s, const char* sprite, double facing) {
  s.image_angle = facing;
  s.set_sprite(sprite);
  s.image_speed = 0;
  s.set_speed(0);
}

}  // namespace

void follow_me(object_sol_idle& s) {
  eng::World& w = s.world();
  const Weapon weapon = *weapon_in_hand(s);
  const FollowLooks look = looks_for(weapon);
  const bool zombies = w.exists<o_z01_idle>();
  const o_com_guide01* guide = w.first<o_com_guide01>();
  if (zombies && guide && gap_to(s, *guide) > 0 && !touching_zombie(s)) {
    s.set_sprite(look.walk);
    s.image_speed = kFollowAnimation;
    walk_step(s, guide->x, guide->y, kFollowStep);
    turn_to_point(s, guide->x, guide->y);
  }
  if (zombies && guide && gap_to(s, *guide) == 0 && shows(s, look.walk) && !touching_zombie(s)) {
    // A knife man halts on another soldier only once the gates are open.
    const bool may_halt = weapon != Weapon::kKnife || !w.overlapping<object_sol_idle>(s) ||
                          !w.exists<object_maingateswitch>();
    if (may_halt) stand(s, look.halt, w.random().real(0, 360));
  }
  if (!zombies) stand(s, look.clear, 90);
}

void stay_idle(object_sol_idle& s) {
  eng::World& w = s.world();
  if (w.overlapping<o_z01bite>(s) || s.life <= 0) return;
  stand(s, looks_for(*weapon_in_hand(s)).idle, s.direction());
}

}  // namespace battle
