#pragma once

// A colony in play with a distinct value in every field that the save keeps,
// and the saved fields of each kind read back as records to compare.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "save_harness.h"

namespace save_test {

using Record = std::vector<std::pair<std::string, double>>;

inline std::set<std::string> latch_names(battle::object_sol_idle& s) {
  NumberFields latches;
  s.visit_latches(latches);
  std::set<std::string> out;
  for (const auto& [name, v] : latches.fields) out.insert(name);
  return out;
}

// Position, frame speed, facing and direction, then every numeric field but
// those that are not saved (the ring decides `selected`; move buttons and
// placement latches start afresh).
inline Record soldier_record(battle::object_sol_idle& s) {
  Record r = {{"x", s.x},
              {"y", s.y},
              {"image_speed", s.image_speed},
              {"image_angle", s.image_angle},
              {"direction", s.direction()}};
  const std::set<std::string> latches = latch_names(s);
  NumberFields f;
  s.fields(f);
  for (const auto& [name, v] : f.fields) {
    if (name == "selected" || name == "movefront" || name == "moveback" || latches.count(name)) {
      continue;
    }
    r.emplace_back(name, *v);
  }
  return r;
}

// Everything but the AI's status, which a loaded zombie starts without.
inline Record zombie_record(battle::o_z01_idle& z) {
  Record r = {{"x", z.x},
              {"y", z.y},
              {"image_index", z.image_index},
              {"image_speed", z.image_speed},
              {"image_angle", z.image_angle},
              {"direction", z.direction()},
              {"speed", z.speed()}};
  NumberFields f;
  z.fields(f);
  for (const auto& [name, v] : f.fields) {
    if (name == "normal" || name == "Frozen" || name == "poisioned" || name == "on_Fire") continue;
    r.emplace_back(name, *v);
  }
  return r;
}

inline Record citizen_record(battle::o_man_idle& c) {
  return {{"x", c.x}, {"y", c.y}, {"life", c.life}};
}

template <class T>
std::vector<Record> records(eng::World& w, Record (*of)(T&)) {
  std::vector<Record> out;
  for (T* i : w.all<T>()) out.push_back(of(*i));
  return out;
}

struct ColonyRecords {
  std::vector<Record> soldiers, zombies, citizens;
};

inline ColonyRecords colony_records(eng::World& w) {
  return {records(w, &soldier_record), records(w, &zombie_record), records(w, &citizen_record)};
}

inline ColonyRecords reversed(ColonyRecords c) {
  std::reverse(c.soldiers.begin(), c.soldiers.end());
  std::reverse(c.zombies.begin(), c.zombies.end());
  std::reverse(c.citizens.begin(), c.citizens.end());
  return c;
}

// A new game after its first frame (two soldiers, the ring, four citizens,
// the gate switch and day 1's card), made into a colony of four soldiers,
// eleven zombies (two-digit indexes) and four citizens, every saved field of
// them set to a value of its own.
inline void populate(eng::World& w) {
  using namespace battle;
  w.create<object_sol_idle>(700, 820);
  w.create<object_sol_idle>(760, 860);
  int i = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    ++i;
    if (i > 1) s->move_to(600 + 55 * i, 700 + 31 * i);  // the ring stays on soldier 1
    s->image_speed = 0.125 * i;
    s->image_angle = 10.25 * i;
    s->set_direction(20.5 * i + 0.75);
    const std::set<std::string> latches = latch_names(*s);
    NumberFields f;
    s->fields(f);
    int k = 0;
    for (auto& [name, v] : f.fields) {
      if (name == "selected" || name == "movefront" || name == "moveback" || latches.count(name)) {
        continue;
      }
      *v = 1000.0 * i + k++ + 0.5;
    }
    s->life = 10.5 * i;
  }
  for (int z = 0; z < 11; ++z) {
    o_z01_idle* zombie = w.create<o_z01_idle>(1700 + 40 * z, 500 + 70 * z);
    zombie->image_index = z % 4;
    zombie->image_speed = 0.3 + 0.01 * z;
    zombie->image_angle = 33.5 + z;
    zombie->set_direction(200.25 + z);
    zombie->set_speed(0.5 * z);
    NumberFields f;
    zombie->fields(f);
    int k = 0;
    for (auto& [name, v] : f.fields) {
      if (name == "normal" || name == "Frozen" || name == "poisioned" || name == "on_Fire")
        continue;
      *v = 100.0 * z + k++ + 0.25;
    }
  }
  int c = 0;
  for (o_man_idle* m : w.all<o_man_idle>()) m->life = 100 - 1.5 * c++;
}

}  // namespace save_test
