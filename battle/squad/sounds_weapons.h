#pragma once

namespace battle {

// The weapons' reports, the knife, bullets striking flesh, a zombie going
// down and one blown apart.
namespace sound {
inline constexpr const char* kMachineGun = "snd_machgun";
inline constexpr const char* kShot = "snd_shot";  // shotgun and handgun alike
inline constexpr const char* kSniper = "snd_sniper";
inline constexpr const char* kKnife = "snd_knife_out";
inline constexpr const char* kHit = "snd_bullethit";
inline constexpr const char* kZombieDown = "snd_zdown";
inline constexpr const char* kGib = "snd_zgib";
inline constexpr const char* kHeal = "snd_fusion1";
inline constexpr const char* kSwitch = "snd_metalsnds";
}  // namespace sound

void register_weapon_sounds();

}  // namespace battle
