#include "save/day_file.h"

#include "engine/core/world.h"
#include "engine/files/crypto_map.h"
#include "save/reader.h"
#include "save/save_game.h"

namespace save {
namespace {
constexpr const char* kDayKey = "day";
}

DayRead read_day_file(const eng::World& world, double& day) {
  if (!world.files().exists(kDayFile)) return DayRead::kMissing;
  eng::ValueMap map;
  if (eng::load_map(world.files().path(kDayFile), map) != eng::MapLoad::kOk) {
    return DayRead::kUnreadable;
  }
  if (!map.is_number(kDayKey)) return DayRead::kUnreadable;
  day = map.number(kDayKey);
  return DayRead::kOk;
}

bool write_day_file(eng::World& world, double day) {
  if (game_ending(world)) return false;
  eng::ValueMap map;
  map.set(kDayKey, day);
  return eng::save_map(world.files().path(kDayFile), map);
}

}  // namespace save
