#pragma once

#include <string>
#include <string_view>

namespace save {

// The section of one saved instance: its kind's prefix and its index in
// decimal, without sign or leading zeros.
std::string section_name(std::string_view prefix, int index);

// What each kind writes under its marker key: its place in the file's order
// of kinds. Nothing reads the number; the key's presence is what counts.
inline constexpr double kSoldierMarker = 1;
inline constexpr double kZombieMarker = 57;
inline constexpr double kCitizenMarker = 58;

// A soldier who has fallen and waits to rise. His kind comes with the
// soldiers' death; while it is not registered nobody waits.
inline constexpr const char* kFallenSoldier = "o_sol_bitenup";

}  // namespace save
