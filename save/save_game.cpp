#include "save/save_game.h"

#include "battle/day/day_system.h"
#include "battle/squad/select_ring.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/day_file.h"
#include "save/placed_sections.h"
#include "save/reader.h"
#include "save/soldier_sections.h"
#include "save/top_level.h"
#include "save/zombie_sections.h"

namespace save {

void scr_save(eng::World& world) {
  if (world.ending()) return;
  const battle::o_daysystem* days = world.first<battle::o_daysystem>();
  eng::Ini ini;
  write_top_level(world, ini);
  write_soldiers(world, ini);
  write_placed(world, ini);
  write_zombies(world, ini);
  write_citizens(world, ini);
  if (!write_day_file(world, days ? days->day : 0)) return;
  ini.save(world.files().path(kSaveFile));
}

void scr_load(eng::World& world) {
  if (world.exists<battle::object_selectring>() || world.ending()) return;
  if (!world.files().exists(kSaveFile)) return;
  battle::o_daysystem* days = world.first<battle::o_daysystem>();

  // Both files are read before anything changes.
  double day = 0;
  const DayRead day_read = read_day_file(world, day);
  const eng::Ini ini = eng::Ini::load(world.files().path(kSaveFile));
  if (day_read == DayRead::kUnreadable || !ini.existed()) {
    scr_ClearAll(world);
    return;
  }
  if (day_read == DayRead::kOk && days) days->day = day;

  Reader r(world, ini, days ? days->x.get() : 0, days ? days->y.get() : 0);
  if (!read_top_level(r)) return;
  if (!read_soldiers(r)) return;
  read_placed(r);
  read_zombies(r);
  read_citizens(r);
}

void SaveCashOnly(eng::World& world) {
  if (world.ending()) return;
  const auto path = world.files().path(kSaveFile);
  eng::Ini ini = eng::Ini::load(path);
  if (!ini.existed()) return;
  remove_soldiers_from(ini, write_soldiers(world, ini));
  ini.save(path);
}

bool mark_new_day(eng::World& world) {
  if (world.ending()) return false;
  if (!world.files().exists(kSaveFile)) return true;
  const auto path = world.files().path(kSaveFile);
  eng::Ini ini = eng::Ini::load(path);
  if (!ini.existed()) return false;
  mark_new_day(ini);
  return ini.save(path);
}

void start_next_day(eng::World& world, double next_day) {
  if (mark_new_day(world)) write_day_file(world, next_day);
}

}  // namespace save
