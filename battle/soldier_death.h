#pragma once

#include "battle/role_classes.h"

namespace battle {

// A soldier bitten to death: the soldier's own instance, changed into this
// kind, so nothing that looks for soldiers finds him any more. The day has
// one zombie more to kill, for he rises as one as soon as the nearest zombie
// has walked more than 10 pixels away.
class o_sol_bitenup : public o_noncollclass {
 public:
  static constexpr double kRiseGap = 10;

  void on_create() override;
  void on_step() override;
};

// The red flash over the screen while the selected soldier is bitten: 20
// frames at the view's centre, drawn at 61 times its size.
class o_solHurtRed : public eng::Instance {
 public:
  static constexpr int kFrames = 20;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

void register_soldier_death();

}  // namespace battle
