#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// The dressing of explosions and installs: each sets itself up at creation
// and removes itself on its countdown timer 0.

// Large dust cloud (mini-nuke, freeze mine, droid bug): drifts left and fades
// for 300 frames.
class o_bigdust01 : public o_bigeffectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Spark of an install or a blast: plays through its frames for 10 frames.
class o_msprk01 : public o_effectclass {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// Blood burst of the blade mine's blade: fades fast, 10 frames.
class o_bullblood01 : public o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Fire flash of the gas can: swells from scale 1 to 3 in 4 frames, 10 frames.
class o_fire_explo_eff01 : public o_bigeffectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

void register_blast_effects();

}  // namespace battle
