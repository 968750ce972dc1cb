/*
 * Keeps sound definitions in one table, where the id is the position in the list and a map leads
 * from name to id. Entries are never removed, so an id stays valid once given.
 */
#include "engine/audio/sounds.h"

#include <deque>
#include <unordered_map>

namespace eng {
namespace {

struct Table {
  std::deque<SoundDef> defs;
  std::unordered_map<std::string, int> by_name;
};

Table& table() {
  // Built on first use, so sounds can be added during static initialisation.
  static Table t;
  return t;
}

}  // namespace

int Sounds::add(SoundDef def) {
  Table& t = table();
  auto it = t.by_name.find(def.name);
  if (it != t.by_name.end()) {
    // Replaced in place, so the id stays the same.
    t.defs[static_cast<size_t>(it->second)] = std::move(def);
    return it->second;
  }
  const int id = static_cast<int>(t.defs.size());
  t.by_name.emplace(def.name, id);
  t.defs.push_back(std::move(def));
  return id;
}

int Sounds::find(std::string_view name) {
  Table& t = table();
  auto it = t.by_name.find(std::string(name));
  return it == t.by_name.end() ? -1 : it->second;
}

// Throws std::out_of_range for an unknown id, including the -1 from find.
const SoundDef& Sounds::get(int id) { return table().defs.at(static_cast<size_t>(id)); }

int Sounds::count() { return static_cast<int>(table().defs.size()); }

}  // namespace eng
