#pragma once

#include "battle/rules/outer_services.h"

namespace eng {
class World;
}

namespace save {

// The save file of a game in progress and the day file.
inline constexpr const char* kSaveFile = battle::kSaveFile;
inline constexpr const char* kDayFile = "playerjoystick.dat";

// Writes the whole game in progress: the save file and the day file. Each
// file is replaced atomically, and the two as a pair: when either cannot be
// written both stay as they were, so the files on disk always belong
// together (a full disk never leaves a day file advanced past its save). A
// save that the disk refuses is told to the player once and kept in memory:
// the game plays on from it, unsaved, rather than going back to the old files.
//
// Save points: the day card from day 2 on, the tap on the day-end card,
// save-and-quit in the pause menu, and the slot machine when it opens.
// Once the game is ending (World::ending) no save path writes anything, so a
// failed check is never followed by a save that would write the tampered
// values back with fresh check copies.
void scr_save(eng::World& world);

// Restores the game from the day file and the save file; acts only while no
// select ring exists. A failed check shows "Error 63" and ends the game at
// once: nothing more is created and the files stay as they are. It fails for
// a tampered value, a value that is no number, a save file that holds no game
// (see read_top_level), one with a gap in a kind's sections (Reader::no_gaps)
// or a day that could never end (day_adds_up), one larger than any game
// writes, and a file that is there but cannot be read (a day file that gives
// no day, a folder, a FIFO, a file the system will not open), which the
// player is also told of.
void scr_load(eng::World& world);

// Rewrites only the soldiers' sections of the existing save file (the slot
// machine's coins and wins), dropping those of soldiers who are gone. Makes no
// file where there is none. A save file held in memory is rewritten there.
void SaveCashOnly(eng::World& world);

// For the day-completed room: marks a new day in the save file (a day in
// progress, no day-end card to bring back). Changes the file only if it
// exists, and never makes one. False when the mark did not reach the disk.
bool mark_new_day(eng::World& world);

// For the day-completed room's controller: marks the new day first, then
// writes `next_day` into the day file. When the mark cannot be written the
// day file keeps the finished day, so the next entry brings back the day-end
// card of that day rather than skipping one.
void start_next_day(eng::World& world, double next_day);

}  // namespace save
