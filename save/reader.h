#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files/ini.h"
#include "save/save_game.h"

namespace eng {
class World;
}

namespace save {

// A failed check: shows "Error 63" once and ends the game. Writes and deletes
// no file, so the save file stays for the main menu's restart to clear.
void scr_ClearAll(eng::World& world);

// Far beyond what play reaches: any count, cash or counter, and any place,
// motion or animation of an instance (the runtime turns places and frames
// into whole numbers, and a frame is drawn at the place its motion reaches).
inline constexpr double kLargestValue = 1e15;
inline constexpr double kLargestPlace = 1e6;

// One run of the loader over a save file. The first failed check ends the
// game and the run: the readers create nothing more once failed() holds.
class Reader {
 public:
  Reader(eng::World& world, const eng::Ini& ini, double default_x, double default_y)
      : world_(world), ini_(ini), default_x_(default_x), default_y_(default_y) {}

  eng::World& world() const { return world_; }
  const eng::Ini& ini() const { return ini_; }
  // A key's number; a missing key reads as 0. A value that is not a number
  // (the writers only ever write numbers) or a number that no state of the
  // game holds marks the file as damaged: it fails the run and reads as 0.
  // real() takes game values (counts, cash, counters) up to kLargestValue,
  // place() positions, frames, angles, directions and speeds up to
  // kLargestPlace, either way.
  double real(std::string_view section, std::string_view key);
  double place(std::string_view section, std::string_view key);
  // A top-level value that every save writes: a key that is missing or holds
  // no number means the file holds no game, which fails the run (read as 0).
  double required(std::string_view section, std::string_view key, double largest);
  // A stored check value: only compared, so any finite number will do.
  double stored(std::string_view section, std::string_view key);
  bool has(std::string_view section, std::string_view key) const {
    return ini_.key_exists(section, key);
  }
  // The top-level positions default to where the loading instance stands.
  double default_x() const { return default_x_; }
  double default_y() const { return default_y_; }

  // Compares a stored check value with the one worked out from what was
  // read; a mismatch fails the run. Returns whether the run still holds.
  bool check(double stored, double expected);
  void fail();
  bool failed() const { return failed_; }

  // A kind's sections are numbered from 0 without gaps, and its reading ends
  // at the first index whose section lacks the kind's marker key. Each reader
  // tells where its kind ended: `index` is the number of instances read. A
  // kind whose instances stand in sections of several prefixes names each;
  // an empty marker then means any section of that prefix and index.
  void kind_ended(std::string_view prefix, std::string_view marker, int index);
  // Once every kind was read: a section of a kind at or past the index where
  // its reading ended is a gap in the kind's sections, left by a section
  // that was lost or damaged, and fails the run. Returns whether it holds.
  bool no_gaps();

 private:
  struct KindEnd {
    std::string prefix, marker;
    int index;
  };
  double bounded(std::string_view section, std::string_view key, double largest);

  eng::World& world_;
  const eng::Ini& ini_;
  double default_x_, default_y_;
  bool failed_ = false;
  std::vector<KindEnd> ends_;
};

}  // namespace save
