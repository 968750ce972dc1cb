#pragma once

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace battle {

// The game's global variables, under the names its rules use.
struct Globals : eng::Reflectable {
  double newday = 0;          // 1 while a day is in progress
  double ply_move_speed = 0;  // the selected soldier's walking speed
  double itemselected = 0;    // 1 while an inventory cell is selected

  void fields(eng::FieldVisitor& v) override {
    v("newday", newday);
    v("ply_move_speed", ply_move_speed);
    v("itemselected", itemselected);
  }
};

inline Globals& globals(eng::World& w) { return w.globals_as<Globals>(); }

}  // namespace battle
