/*
 * Keeps the room definitions in a list where a room's id is its index, so registration order is
 * also id order.
 */
#include "engine/core/rooms.h"

#include <deque>

namespace eng {
namespace {

std::deque<RoomDef>& table() {
  static std::deque<RoomDef> t;
  return t;
}

}  // namespace

RoomId Rooms::add(RoomDef def) {
  const RoomId existing = find(def.name);
  if (existing != kNoRoom) {
    // Replacing in place keeps the room's id and its turn in the order.
    table()[static_cast<size_t>(existing)] = std::move(def);
    return existing;
  }
  table().push_back(std::move(def));
  return static_cast<RoomId>(table().size() - 1);
}

RoomId Rooms::find(std::string_view name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].name == name) return static_cast<RoomId>(i);
  }
  return kNoRoom;
}

// Throws std::out_of_range for an id outside the table.
const RoomDef& Rooms::get(RoomId id) { return table().at(static_cast<size_t>(id)); }

int Rooms::count() { return static_cast<int>(table().size()); }

}  // namespace eng
