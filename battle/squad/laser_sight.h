#pragma once

#include "engine/core/instance.h"

namespace battle {

// The sniper's laser sight, one controller in the level room. While the
// main weapon switch shows the sniper rifle, a laser rides in front of the
// selected soldier from the first frame he aims or fires it; every zombie on
// the laser is tinted red and drawn in front of the others. It acts only
// while some soldier exists.
//
// It steps before the zombie controller, whose pass then tints the zombies
// it moves by their status; only a frozen zombie, which the pass leaves as it
// is, keeps the laser's red.
class object_ammo_control : public eng::Instance {
 public:
  void on_step() override;
};

// The laser: no behaviour of its own. It follows the soldier its point lies
// on (done by the controller) and points along his heading of the frame
// before; its hit area is a line this long along its facing. Not drawn: the
// aim line the player sees is the rules table's.
class o_sniperlazer : public eng::Instance {
 public:
  static constexpr double kLength = 990;
};

void register_laser_sight();

}  // namespace battle
