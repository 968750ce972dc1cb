#pragma once

#include "battle/rules/outer_kinds.h"
#include "engine/gfx/draw.h"

namespace inventory {

// The INV button at the right end of the HUD's bottom row. A touch opens the
// inventory and the next touch closes it, by the HUD press protocol: each
// toggle waits for the finger to leave the button and acts one frame after
// the touch is seen (timer 0 opens, timer 1 closes). Its frame is its look:
// 1 open.
class object_inv : public battle::InvButton {
 public:
  static constexpr int kPages = 7;
  // While open, the page's title is drawn centred over the column's top.
  static constexpr double kTitleViewX = 735, kTitleViewY = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  void open();
  void close();
};

void register_inv_button();

}  // namespace inventory
