#pragma once

#include "engine/core/world.h"

namespace frontend {

// Removes every instance of each of the kinds.
template <class... Kinds>
void remove_all(eng::World& w) {
  (w.each<Kinds>([](eng::Instance& i) { i.destroy(); }), ...);
}

// Puts every button of the given kinds into frame 0 (the menus' frame
// protocol: a button that acts resets the others).
template <class... Kinds>
void put_in_frame_0(eng::World& w) {
  (w.each<Kinds>([](eng::Instance& b) { b.image_index = 0; }), ...);
}

}  // namespace frontend
