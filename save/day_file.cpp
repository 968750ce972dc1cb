#include "save/day_file.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/files/crypto_map.h"
#include "save/reader.h"
#include "save/save_game.h"

namespace save {
namespace {

constexpr const char* kDayKey = "day";
// The days a game in progress can be on: 0 before a new game's first day
// card, then 1 to 100 (clearing day 100 wins, so 101 never reaches the level).
constexpr double kLastDay = 100;

bool is_day(double d) { return d >= 0 && d <= kLastDay && std::floor(d) == d; }

}  // namespace

DayRead read_day_file(const eng::World& world, double& day) {
  if (!world.files().exists(kDayFile)) return DayRead::kMissing;
  eng::ValueMap map;
  if (eng::load_map(world.files().path(kDayFile), map) != eng::MapLoad::kOk) {
    return DayRead::kUnreadable;
  }
  if (!map.is_number(kDayKey) || !is_day(map.number(kDayKey))) return DayRead::kUnreadable;
  day = map.number(kDayKey);
  return DayRead::kOk;
}

bool write_day_file(eng::World& world, double day) {
  if (world.ending()) return false;
  eng::ValueMap map;
  map.set(kDayKey, day);
  return eng::save_map(world.files().path(kDayFile), map);
}

}  // namespace save
