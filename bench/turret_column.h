#pragma once

// A column of twenty turrets of every kind standing across the east side,
// facing the zombies' way in, whose rounds a benchmark keeps topped up.

#include <vector>

#include "engine/core/world.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/turret_heads.h"

namespace bench {

class TurretColumn {
 public:
  // Sets the turrets down from (x, top) southwards and runs the two frames
  // in which the rotating ones make their heads.
  TurretColumn(eng::World& w, double x, double top);
  // Tops every turret's rounds up again; the rounds fired since the last call.
  double refill();
  size_t size() const { return heads_.size() + fixed_.size(); }

 private:
  std::vector<items::TurretHead*> heads_;
  std::vector<items::FixedTurret*> fixed_;
};

}  // namespace bench
