#pragma once

#include "battle/rules/outer_kinds.h"
#include "engine/gfx/draw.h"

namespace store {

// The STORE button at the bottom of the HUD, there only in the preparation
// phase: the level controller creates it while the gate switch exists, and
// opening the gate removes it. Frame 1 while the trade screen is open; only
// the screen's close button turns it back.
class o_store : public battle::StoreButton {
 public:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

void register_store_button();

}  // namespace store
