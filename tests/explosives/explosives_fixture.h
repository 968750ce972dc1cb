#pragma once

// The level with a soldier under the select ring and a selection standing,
// as in the placed items' fixture, plus explosives set down in open ground
// and fingers on the view.

#include <string>

#include "battle/rules/placed_stubs.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/placeable.h"
#include "items/explosives/explosives.h"
#include "items/placed_fixture.h"

namespace explosives_test {

class Explosives : public items_test::Placing {
 protected:
  // A placed and installed item of `kind` at (x, y) in the room.
  eng::Instance* put(const std::string& kind, double x, double y, double angle = 0) {
    eng::Instance* in = ghost(kind);
    if (!in) return nullptr;
    in->move_to(x, y);
    in->image_angle = angle;
    items::placeable(*in)->placed = 1;
    return in;
  }
  // Open ground right of the soldier.
  double gx(double dx = 0) { return soldier()->x + 160 + dx; }
  double gy(double dy = 0) { return soldier()->y + dy; }
  // View coordinates of a room point.
  double vx(double x) { return x - w().view().x; }
  double vy(double y) { return y - w().view().y; }
  // A finger's press on a room point, or on a view point: down one frame,
  // up the next. The press lands in the first of the two frames.
  void press_room(double x, double y) { level.tap(vx(x), vy(y)); }
  bool gone(eng::Id id) { return w().get(id) == nullptr; }
  int blasts() { return w().count<battle::o_mineradius>(); }
  // Steps until `id` is gone; the frames that took, or -1.
  int frames_until_gone(eng::Id id, int limit) {
    for (int i = 1; i <= limit; ++i) {
      level.step();
      if (gone(id)) return i;
    }
    return -1;
  }
};

}  // namespace explosives_test
