#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace eng {

class World;

struct RoomDef {
  std::string name;
  double width = kViewWidth, height = kViewHeight;
  Colour background = c_black;
  // The kind the view centres on (clamped to the room), or kNoKind for a view
  // fixed at the room's top-left corner.
  std::string view_follow;
  // Creates the room's fixed contents, in placement order.
  std::function<void(World&)> build;
};

// Rooms in registration order: the first is where the game starts, and
// "the next room" follows that order.
class Rooms {
 public:
  static RoomId add(RoomDef def);             // same name again replaces it
  static RoomId find(std::string_view name);  // kNoRoom when unknown
  static const RoomDef& get(RoomId id);
  static int count();
};

}  // namespace eng
