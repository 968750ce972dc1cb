#pragma once

#include "engine/core/instance.h"

namespace battle {

// The touch controller: one press box for each of the first two fingers
// while it is down. The HUD's controls act while a press box overlaps them.
class o_pbox_cont : public eng::Instance {
 public:
  double devmouse0 = 0, devmouse1 = 0;  // 1 while that finger has a press box

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

// A press box: follows its finger (`pos` 1 the first, 2 the second) and goes
// when that finger lifts.
class object_pressbox : public eng::Instance {
 public:
  double pos = 0;

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

void register_press_boxes();

}  // namespace battle
