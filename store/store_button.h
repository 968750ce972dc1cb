#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace store {

// The STORE button at the bottom of the HUD, there only in the preparation
// phase: the level controller creates it while the gate switch exists, and
// opening the gate removes it. Frame 1 while the trade screen is open.
class o_store : public eng::Instance {
 public:
  static constexpr double kViewX = 504, kViewY = 496;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

void register_store_button();

}  // namespace store
