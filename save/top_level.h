#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// The keys that occur once in the file: the day cycle's counters, the walking
// speed with its check pair, the HUD's weapon switches, the gate switch, the
// select ring and the day-end card. Drawing the check factor takes a number
// from the game's random generator.
void write_top_level(eng::World& world, eng::Ini& ini);

// Sets the counters and the walking speed, checks the speed and recreates the
// gate switch, the select ring and the day-end card; false once the check
// failed (nothing is set or created then). A file holds no game, and fails
// the check, when one of the nine keys that every save writes is missing or
// holds no number, when its top level describes no day that play can go on
// from, or when it says a day is under way but holds no instance at all.
bool read_top_level(Reader& r);

// Whether the day read from the top level can still end once `zombies` were
// made from the file; fails the run when it cannot (see the definition).
bool day_adds_up(Reader& r, int zombies);

// Marks a new day in a file: a day in progress, and no day-end card to bring
// back. Nothing else of the file changes.
void mark_new_day(eng::Ini& ini);

}  // namespace save
