#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// Short-lived battle dressing. Each sets itself up at creation, drifts or
// fades on its own and removes itself on its countdown timer 0.

// Dust puff: drifts left and fades; invisible from its 100th frame.
class o_buls01 : public o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Blood splat of a zombie blown apart: 10 frames.
class o_bldsplat01 : public o_effectclass {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// Blood stain left by a hit; `made` is 1 once the damage step has turned it.
class o_ranblood01 : public o_effectclass {
 public:
  double made = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};

// Blood pool: spreads for 50 frames, then holds while it fades.
class o_blspill01 : public o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

void register_effects();

}  // namespace battle
