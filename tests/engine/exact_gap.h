#pragma once

// Placing an instance so that the gap between its box and another's is a
// given number exactly, not that number give or take the last bit: a test of
// what happens at exactly a distance stands there, or it proves nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace exact_gap {

enum class Side { kRight, kLeft, kBelow, kAbove };

// Moves `mover` to stand `gap` px from `from`'s box on `side`, keeping its
// other coordinate, which the caller has set so that the boxes face each
// other. Nudged by the last bit until World::distance gives `gap` exactly.
inline void put_at_gap(eng::Instance& mover, const eng::Instance& from, double gap,
                       Side side = Side::kRight) {
  const eng::Box f = from.bbox(), m = mover.bbox();
  const bool along_x = side == Side::kRight || side == Side::kLeft;
  double at = 0;
  switch (side) {
    case Side::kRight:
      at = f.right + gap + (mover.x - m.left);
      break;
    case Side::kLeft:
      at = f.left - gap - (m.right - mover.x);
      break;
    case Side::kBelow:
      at = f.bottom + gap + (mover.y - m.top);
      break;
    case Side::kAbove:
      at = f.top - gap - (m.bottom - mover.y);
      break;
  }
  const bool outward = side == Side::kRight || side == Side::kBelow;
  for (int tries = 0; tries < 16; ++tries) {
    along_x ? mover.move_to(at, mover.y) : mover.move_to(mover.x, at);
    const double d = eng::World::distance(mover, from);
    if (d == gap) return;
    const bool farther = (d < gap) == outward;
    at = std::nextafter(at, farther ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity());
  }
  ADD_FAILURE() << "no place " << gap << " px away; the nearest gives "
                << eng::World::distance(mover, from);
}

}  // namespace exact_gap
