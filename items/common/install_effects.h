#pragma once

#include <string>

#include "battle/rules/role_classes.h"
#include "engine/core/types.h"

namespace items {

// One of the two little gears that spin up beside an item as it is
// installed: "Right" turns clockwise, "Left" counter-clockwise; gone after
// 50 frames.
class o_Gears : public battle::o_effectclass {
 public:
  std::string rotation;  // "Right" or "Left", set by its maker

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};

// Pieces of the install effects, each played at `self`'s position.
void dust_puff(eng::Instance& self, eng::Colour tint = eng::c_white);
void wrench_sound(eng::Instance& self);
// The two gears of an installing item, up and to the right of it.
void scr_CreateGear(eng::Instance& self);

void register_install_effects();

}  // namespace items
