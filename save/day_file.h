#pragma once

#include <optional>
#include <string>

namespace eng {
class World;
}

namespace save {

enum class DayRead {
  kMissing,     // no day file: the day number stays as it is
  kOk,          // `day` holds the day number
  kUnreadable,  // a file that is there but gives no day number
};

// Reads the day file. A file that is there but does not decrypt, or holds no
// day of the game (a whole number from 0 to 100) under "day", is kUnreadable:
// it must never pass for day 0. So is one that is not a regular file (a
// folder, a FIFO) or that the system will not let the game read; the player
// is told why then.
DayRead read_day_file(eng::World& world, double& day);

// The day file's bytes for `day`, or nullopt when they cannot be made.
std::optional<std::string> day_file_bytes(double day);
// The same, telling the player when they cannot be made (the game is then
// no longer saved).
std::optional<std::string> sealed_day_file(eng::World& world, double day);

// Replaces the day file with one holding `day`, atomically: a failed write
// leaves the old file whole (and the new one in memory for this game, the
// player told). Does nothing once the game is ending.
bool write_day_file(eng::World& world, double day);

}  // namespace save
