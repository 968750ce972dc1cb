#pragma once

// Real saved games to put into prepared data folders: the files that the
// game's own save wrote for a colony in a known state.

#include <string>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/rules/named_kinds.h"
#include "colony.h"

namespace save_test {

struct SavedGame {
  std::string save_text, day_bytes;

  void put_into(const Folder& folder) const {
    write_bytes(folder.save_file(), save_text);
    write_bytes(folder.day_file(), day_bytes);
  }
};

inline SavedGame saved_from(eng::World& w, const Folder& folder) {
  save::scr_save(w);
  return {*bytes_of(folder.save_file()), *bytes_of(folder.day_file())};
}

// The populated colony of four soldiers, eleven zombies and four citizens in
// the preparation phase of `day`, as the slot machine or save-and-quit
// would save it.
inline SavedGame colony_in_preparation(double day) {
  Folder folder("prepared");
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  w->first<battle::o_daysystem>()->day = day;
  return saved_from(*w, folder);
}

// The fight phase: the gate switch and the day's card are gone.
inline void into_the_fight(eng::World& w) {
  w.each<battle::object_maingateswitch>([](battle::object_maingateswitch& g) { g.destroy(); });
  w.each<battle::o_dayframe>([](battle::o_dayframe& c) { c.destroy(); });
}

// The colony of `day` just after its last kill, with the day-end card up and
// no zombie left: what the card's tap saves.
inline SavedGame colony_at_days_end(double day) {
  Folder folder("prepared");
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  w->each<battle::o_z01_idle>([](battle::o_z01_idle& z) { z.destroy(); });
  into_the_fight(*w);
  battle::o_daysystem* days = w->first<battle::o_daysystem>();
  days->day = day;
  days->zcreated = 1;
  days->zcreate = 0;
  days->fullz = 1;
  battle::count_down_zombie(*w);  // the day's last kill
  return saved_from(*w, folder);
}

// The populated colony in the fight of `day`, its last four zombies still to
// come, with two placed mines, two C4 charges and two turret bots (the last
// two kinds share their sections with each other and eleven more kinds).
inline SavedGame colony_in_fight(double day) {
  Folder folder("fight");
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  into_the_fight(*w);
  int n = 0;
  for (const char* kind : {"object_item_mine", "object_it_C4", "object_item_turretbug"}) {
    for (int i = 0; i < 2; ++i, ++n) {
      eng::Instance* item = w->create(eng::Kinds::find(kind), 500 + 60 * n, 1100 + 10 * i);
      battle::set_field_named(*item, "placed", 1);
    }
  }
  battle::o_daysystem* days = w->first<battle::o_daysystem>();
  days->day = day;
  days->zcreated = 1;
  days->zcreate = 4;
  days->fullz = 15;
  return saved_from(*w, folder);
}

}  // namespace save_test
