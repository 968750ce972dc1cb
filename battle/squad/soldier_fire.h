#pragma once

namespace battle {

class object_sol_idle;

// The soldier's fire timer (his timer 0). The controls arm it with 1; when
// it runs out it makes the shot of every weapon in his hand that can fire
// (the projectiles, a spent shell, the report), takes one round and re-arms
// itself with the weapon's period, so fire goes on while the conditions
// hold. The selected soldier fires while the player fires; a squad soldier
// under the stay-and-attack or protect-colony command fires in the fight
// phase at zombies, from his fire poses. The knife cuts once each time its
// attack animation comes onto frame 3, and does not re-arm the timer.
void fire_timer(object_sol_idle& s);

namespace fire {
inline constexpr int kMachineGunPeriod = 5;
inline constexpr int kShotgunPeriod = 25;
inline constexpr int kSniperPeriod = 30;
inline constexpr int kSquadSniperPeriod = 35;
inline constexpr int kHandgunPeriod = 10;
inline constexpr int kPellets = 10;
inline constexpr int kSquadPellets = 11;
inline constexpr double kKnifeFrame = 3;
}  // namespace fire

}  // namespace battle
