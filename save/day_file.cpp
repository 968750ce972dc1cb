/*
 * Keeps the number of the current day in a small sealed file of its own. Reading fetches the
 * bytes, opens the map and checks the number before handing it over; writing goes the other way,
 * from map to sealed bytes to storage.
 */
#include "save/day_file.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/files/crypto_map.h"
#include "save/save_game.h"
#include "save/storage.h"

namespace save {
namespace {

constexpr const char* kDayKey = "day";
// The days a game in progress can be on: 0 before a new game's first day
// card, then 1 to 100 (clearing day 100 wins, so 101 never reaches the level).
constexpr double kLastDay = 100;

// NaN fails the first comparison and 12.5 fails the floor test, so neither passes for a day.
bool is_day(double d) { return d >= 0 && d <= kLastDay && std::floor(d) == d; }

}  // namespace

DayRead read_day_file(eng::World& world, double& day) {
  std::string bytes, why;
  switch (fetch_file(world, kDayFile, kLargestDayFile, bytes, why)) {
    case Fetch::kMissing:
      return DayRead::kMissing;
    case Fetch::kUnreadable:
      report_unreadable(world, why);
      return DayRead::kUnreadable;
    case Fetch::kDamaged:
      return DayRead::kUnreadable;
    case Fetch::kOk:
      break;
  }
  eng::ValueMap map;
  if (!eng::open_map(bytes, map)) return DayRead::kUnreadable;
  if (!map.is_number(kDayKey) || !is_day(map.number(kDayKey))) return DayRead::kUnreadable;
  // Assigned only after every check, so any other outcome leaves the caller's day untouched.
  day = map.number(kDayKey);
  return DayRead::kOk;
}

// The range is not checked here: a day of 101 would be sealed, but read_day_file would then refuse
// it.
std::optional<std::string> day_file_bytes(double day) {
  eng::ValueMap map;
  map.set(kDayKey, day);
  return eng::seal_map(map);
}

std::optional<std::string> sealed_day_file(eng::World& world, double day) {
  auto bytes = day_file_bytes(day);
  if (!bytes) report_unsaved(world, "the day file cannot be sealed");
  return bytes;
}

bool write_day_file(eng::World& world, double day) {
  if (world.ending()) return false;
  const auto bytes = sealed_day_file(world, day);
  return bytes && store_file(world, kDayFile, *bytes);
}

}  // namespace save
