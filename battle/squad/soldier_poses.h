#pragma once

#include <optional>

namespace battle {

class object_sol_idle;

// The selected soldier's poses, one row per weapon: a sprite and its
// animation speed, or held (frame 0, no animation).
enum class Pose { kStill, kReady, kWalk, kFire, kWalkFire };
enum class Weapon { kMachineGun, kShotgun, kSniper, kHandgun, kKnife };

inline constexpr double kHeld = -1;

struct PoseLook {
  const char* sprite;
  double speed;  // frames per frame, or kHeld
};

PoseLook pose_look(Weapon w, Pose p);

// The weapon in hand whose flag is set, in the order machine gun, shotgun,
// sniper rifle, handgun, knife; none for an unarmed soldier.
std::optional<Weapon> weapon_in_hand(const object_sol_idle& s);
// The same weapon only if it can fire: ammunition above 0 (the knife needs none).
std::optional<Weapon> usable_weapon(const object_sol_idle& s);

// Shows a pose: the sprite, and the animation speed or the held frame.
void show_pose(object_sol_idle& s, Weapon w, Pose p);

}  // namespace battle
