#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// A soldier bitten to death: the soldier's own instance, changed into this
// kind, so nothing that looks for soldiers finds him any more. The day has
// one zombie more to kill, for he rises as one as soon as the nearest zombie
// has walked more than 10 pixels away, or at once when no zombie is left, so
// that the day he is counted in can end.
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

// The heal-up effect on a healed soldier: grows to four times its size in
// six frames, then shrinks through nothing and fades while it spins; at the
// end of every frame it rides on the soldier its point lies on, at his
// facing. Gone after 60 frames.
class o_healupblue : public o_effectclass {
 public:
  static constexpr int kFrames = 60;
  double size = 0;  // 0 growing, 1 shrinking

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};

void register_soldier_death();

}  // namespace battle
