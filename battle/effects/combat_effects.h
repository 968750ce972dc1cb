#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// Short effects of the fighting that no one looks after once made.

// Smoke of a squad soldier's shotgun or sniper shot: drifts left for 120
// frames, or goes once wholly outside the room.
class o_smoke01 : public o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_outside_room() override;
};

// Blood dripping from a zombie caught on a wood spike or a barbed fence:
// fades for 300 frames.
class o_blooddrops01 : public o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

void register_combat_effects();

}  // namespace battle
