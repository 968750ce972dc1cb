#include "save/save_game.h"

#include "battle/day/day_system.h"
#include "battle/squad/select_ring.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/day_file.h"
#include "save/placed_sections.h"
#include "save/reader.h"
#include "save/soldier_sections.h"
#include "save/storage.h"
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
  // The save file on disk stays with the day file on disk: both are written
  // as a pair, or neither is. The save file goes first, as in the rewards
  // room, so that a crash between the two leaves the new save with the day
  // file of before, which plays a day again rather than skipping one.
  const std::optional<std::string> day_bytes = sealed_day_file(world, days ? days->day : 0);
  if (!day_bytes) {
    hold_file(world, kSaveFile, ini.text());
    return;
  }
  store_pair(world, kSaveFile, ini.text(), kDayFile, *day_bytes);
}

void scr_load(eng::World& world) {
  if (world.exists<battle::object_selectring>() || world.ending()) return;
  if (!world.files().exists(kSaveFile)) return;
  battle::o_daysystem* days = world.first<battle::o_daysystem>();

  // Both files are read before anything changes.
  double day = 0;
  const DayRead day_read = read_day_file(world, day);
  if (day_read == DayRead::kUnreadable) {
    scr_ClearAll(world);
    return;
  }
  std::string text, why;
  switch (fetch_file(world, kSaveFile, kLargestSaveFile, text, why)) {
    case Fetch::kOk:
      break;
    case Fetch::kMissing:  // gone since it was seen: a new game, as without one
      return;
    case Fetch::kUnreadable:
      report_unreadable(world, why);
      scr_ClearAll(world);
      return;
    case Fetch::kDamaged:
      scr_ClearAll(world);
      return;
  }
  const eng::Ini ini = eng::Ini::parse(text);
  if (day_read == DayRead::kOk && days) days->day = day;

  Reader r(world, ini, days ? days->x.get() : 0, days ? days->y.get() : 0);
  if (!read_top_level(r)) return;
  if (!read_soldiers(r)) return;
  read_placed(r);
  const int zombies = read_zombies(r);
  read_citizens(r);
  if (r.no_gaps()) day_adds_up(r, zombies);
}

namespace {

// The save file as it stands for this game (on disk, or in memory once the
// disk refused it); false when there is none to rewrite. One that cannot be
// read cannot be rewritten either: the game is no longer saved then.
bool load_for_rewrite(eng::World& world, eng::Ini& ini) {
  if (!world.files().exists(kSaveFile)) return false;
  std::string text, why;
  switch (fetch_file(world, kSaveFile, kLargestSaveFile, text, why)) {
    case Fetch::kOk:
      ini = eng::Ini::parse(text);
      return true;
    case Fetch::kMissing:
      return false;
    case Fetch::kDamaged:
    case Fetch::kUnreadable:
      report_unsaved(world, why);
      return false;
  }
  return false;
}

// A save file that lives in memory because its full save did not reach the
// disk stays there when it is rewritten: on disk it would stand beside a day
// file it does not belong with. The next full save tries the disk again.
bool store_rewrite(eng::World& world, const eng::Ini& ini) {
  if (world.files().held_in_memory(kSaveFile)) {
    hold_file(world, kSaveFile, ini.text());
    return false;
  }
  return store_file(world, kSaveFile, ini.text());
}

}  // namespace

void SaveCashOnly(eng::World& world) {
  if (world.ending()) return;
  eng::Ini ini;
  if (!load_for_rewrite(world, ini)) return;
  remove_soldiers_from(ini, write_soldiers(world, ini));
  store_rewrite(world, ini);
}

bool mark_new_day(eng::World& world) {
  if (world.ending()) return false;
  if (!world.files().exists(kSaveFile)) return true;
  eng::Ini ini;
  if (!load_for_rewrite(world, ini)) return false;
  mark_new_day(ini);
  return store_rewrite(world, ini);
}

void start_next_day(eng::World& world, double next_day) {
  if (world.ending()) return;
  if (mark_new_day(world)) {
    write_day_file(world, next_day);
  } else if (const auto bytes = day_file_bytes(next_day)) {
    // This game goes on to the next day; the disk keeps the finished one.
    hold_file(world, kDayFile, *bytes);
  }
}

}  // namespace save
