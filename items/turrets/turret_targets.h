#pragma once

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"

namespace eng {
class World;
}

namespace battle {
class o_z01_idle;
}

namespace items {

// What the turrets and their shots ask of the colony beyond what the bots
// ask too (items/bots/bot_kit.h: the nearest zombie, facing a point, the
// options under a leaving item): the closest zombie by box, whether a line
// of fire is clear, and what stands on a given spot.

// The zombie whose box lies closest to the box of `self`, with that gap;
// no zombie and an infinite gap when there is none.
struct Closest {
  battle::o_z01_idle* zombie = nullptr;
  double gap;
};
Closest closest_zombie(eng::World& w, const eng::Instance& self);
// Does the segment cross no wall and no door, nor (with `items`) any placed
// item other than `own`?
bool fire_line_clear(eng::World& w, double x1, double y1, double x2, double y2, bool items,
                     const eng::Instance* own);
// Does `self` overlap a collider, a gate leaf or the colony door, or does the
// point lie on one? Spears, arrows and missiles stop at these.
bool meets_level_blocker(eng::World& w, const eng::Instance& self);
bool level_blocker_at(eng::World& w, double x, double y);
// Does `self` overlap a placed item other than `own`, a wall or a door?
bool meets_item_wall_or_door(eng::World& w, const eng::Instance& self, eng::Id own);

// The instance of `kind` that stands exactly on the point: parts of a turret
// find each other by position, never by a stored reference.
eng::Instance* standing_at(eng::World& w, eng::KindId kind, double x, double y);
// Lays a blast or status area of kind T for `life` frames; an area whose own
// creation has armed its end already keeps that.
template <class T>
T* lay_area(eng::World& w, double x, double y, int life);

template <class T>
T* lay_area(eng::World& w, double x, double y, int life) {
  T* area = w.template create<T>(x, y);
  if (area->alarm[0] == -1) area->alarm[0] = life;
  return area;
}

}  // namespace items
