#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace save {

// The largest files the loader reads. The largest colony that play builds
// (ten soldiers, the most zombies ever alive, and the room filled with some
// 2,200 placed items) saves about 435 KB, and a day file is under 100 bytes;
// anything far beyond is damaged, and is refused before it is read. The
// limit also bounds the frame that loads a file: one of many small sections
// takes about two frames to read at this size.
inline constexpr std::size_t kLargestSaveFile = std::size_t{1} << 20;
inline constexpr std::size_t kLargestDayFile = std::size_t{64} << 10;

// Writes the save file or the day file. When the disk refuses it, the game
// goes on from a copy in memory (see eng::DataDir), the file on disk stays as
// it was, and the player is told once a game what failed and where.
bool store_file(eng::World& world, std::string_view name, std::string_view bytes);
// Writes the two files as a pair (see eng::DataDir::write_pair): when either
// cannot be written the disk keeps both as they were, and the player is told.
bool store_pair(eng::World& world, std::string_view first, std::string_view first_bytes,
                std::string_view second, std::string_view second_bytes);
// Keeps the file in memory only: the disk's copy must stay as it is, because
// the file written before it did not reach the disk.
void hold_file(eng::World& world, std::string_view name, std::string_view bytes);
// Tells the player, once a game, that the game is no longer being saved.
void report_unsaved(eng::World& world, std::string_view why);

enum class Fetch {
  kMissing,
  kOk,
  kDamaged,     // larger than any game writes
  kUnreadable,  // there, but the system will not give its bytes
};

// Reads the save file or the day file. `why` says what went wrong for any
// result but kOk and kMissing.
Fetch fetch_file(const eng::World& world, std::string_view name, std::size_t max_bytes,
                 std::string& bytes, std::string& why);
// Tells the player that a file of the game is there but cannot be read.
void report_unreadable(eng::World& world, std::string_view why);

}  // namespace save
