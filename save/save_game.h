#pragma once

namespace eng {
class World;
}

namespace save {

// The save file of a game in progress and the day file.
inline constexpr const char* kSaveFile = "BUG_GARBAGE_DUMP.ini";
inline constexpr const char* kDayFile = "playerjoystick.dat";

// Writes the whole game in progress (the day file, then the save file).
void scr_save(eng::World& world);
// Restores the game from the save file; acts only while no select ring exists.
void scr_load(eng::World& world);
// Rewrites only the soldiers' part of the save file.
void SaveCashOnly(eng::World& world);

}  // namespace save
