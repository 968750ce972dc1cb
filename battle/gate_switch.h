#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The OPEN GATES switch. It exists exactly during a day's preparation phase.
// Its frame is its state: 0 while the day card is up, 1 ready, 2 while the
// gate question is open.
class object_maingateswitch : public eng::Instance {
 public:
  double stop = 0;  // kept only in the save file

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// Where the switch keeps itself on the view.
inline constexpr double kGateSwitchViewX = 392, kGateSwitchViewY = 100;

void register_gate_switch();

}  // namespace battle
