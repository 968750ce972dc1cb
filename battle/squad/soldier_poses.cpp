/*
 * Reads a soldier's weapon flags and turns a weapon and a pose into a sprite and speed. show_pose
 * looks the pair up in the table through pose_look and writes the result to the soldier;
 * usable_weapon adds the ammunition test to weapon_in_hand.
 */
#include "battle/squad/soldier_poses.h"

#include <array>

#include "battle/squad/soldier.h"

namespace battle {
namespace {

namespace ss = soldier_sprite;

// Rows: machine gun, shotgun, sniper rifle, handgun, knife; columns: still,
// ready, walk, fire, walking fire.
constexpr std::array<std::array<PoseLook, 5>, 5> kPoses = {{
    {{{ss::kIdle, 0.2},
      {ss::kReady, kHeld},
      {ss::kWalk, 0.4},
      {ss::kMachFire, 0.5},
      {ss::kMachFireMove, 0.4}}},
    {{{ss::kIdle, 0.2},
      {ss::kReady, kHeld},
      {ss::kWalk, 0.4},
      {ss::kShotFire, 0.3},
      {ss::kShotFireMove, 0.3}}},
    {{{ss::kIdle, 0.2},
      {ss::kReady, kHeld},
      {ss::kWalk, 0.4},
      {ss::kSnipFire, 0.3},
      {ss::kSnipFireMove, 0.5}}},
    {{{ss::kHgunIdle, kHeld},
      {ss::kHgunReady, kHeld},
      {ss::kHgunMove, 0.4},
      {ss::kHgunFire, 0.2},
      {ss::kHgunFireMove, 0.2}}},
    {{{ss::kKnifeIdle, kHeld},
      {ss::kKnifeIdle, kHeld},
      {ss::kKnifeMove, 0.5},
      {ss::kKnifeAttack, 0.5},
      {ss::kKnifeAttackMove, 0.5}}},
}};

}  // namespace

PoseLook pose_look(Weapon w, Pose p) {
  // The enum values are the indices: kSniper is 2 and kFire is 3, giving kSnipFire at 0.3. Rows
  // and columns must keep the enums' order, and nothing checks the bounds.
  return kPoses[static_cast<size_t>(w)][static_cast<size_t>(p)];
}

std::optional<Weapon> weapon_in_hand(const object_sol_idle& s) {
  if (s.machgunselect == 1) return Weapon::kMachineGun;
  if (s.shotgunselect == 1) return Weapon::kShotgun;
  if (s.sniperselect == 1) return Weapon::kSniper;
  if (s.handgunselect == 1) return Weapon::kHandgun;
  if (s.knifeselect == 1) return Weapon::kKnife;
  return std::nullopt;
}

// Only the weapon in hand is tested: an empty machine gun gives none even if the shotgun is
// loaded. Moving on to another weapon is left to put_away_empty_weapons.
std::optional<Weapon> usable_weapon(const object_sol_idle& s) {
  const std::optional<Weapon> w = weapon_in_hand(s);
  if (!w) return w;
  switch (*w) {
    case Weapon::kMachineGun:
      return s.machineammo > 0 ? w : std::nullopt;
    case Weapon::kShotgun:
      return s.shotgunammo > 0 ? w : std::nullopt;
    case Weapon::kSniper:
      return s.sniperammo > 0 ? w : std::nullopt;
    case Weapon::kHandgun:
      return s.handgunammo > 0 ? w : std::nullopt;
    case Weapon::kKnife:
      return w;
  }
  return std::nullopt;
}

void show_pose(object_sol_idle& s, Weapon w, Pose p) {
  const PoseLook look = pose_look(w, p);
  s.set_sprite(look.sprite);
  if (look.speed == kHeld) {
    s.image_index = 0;
    s.image_speed = 0;
  } else {
    // image_index is left alone, since setting it to 0 here would pin the animation to its start
    // whenever the pose is shown every frame.
    s.image_speed = look.speed;
  }
}

}  // namespace battle
