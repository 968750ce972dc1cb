#pragma once

#include "engine/core/instance.h"

namespace items {

// What every placed kind shares, whatever its collision class: a placed kind's
// class derives from its collision class (o_itemscollision, o_smallcollision,
// ...) and from Placeable. An instance starts as a placement ghost in front of
// the select ring (`placed` 0) and becomes a placed item when PLACE commits it.
class Placeable {
 public:
  virtual ~Placeable() = default;

  double placed = 0;   // 0 while a placement ghost, 1 once committed
  double touched = 0;  // 1 while placed and the select ring stands on it
};

// The shared part of a placed instance, or null for any other instance.
inline Placeable* placeable(eng::Instance& inst) { return dynamic_cast<Placeable*>(&inst); }

}  // namespace items
