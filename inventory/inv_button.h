#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace inventory {

// The INV button at the right end of the HUD's bottom row. A touch opens the
// inventory and the next touch closes it, by the HUD press protocol: each
// toggle waits for the finger to leave the button and acts one frame after
// the touch is seen (timer 0 opens, timer 1 closes). Its frame is its look:
// 1 open.
class object_inv : public eng::Instance {
 public:
  static constexpr double kViewX = 736, kViewY = 496;
  static constexpr int kPages = 7;

  double inv_clicked = 0;  // 1 while the inventory is open
  double page = 0;         // the page shown, 0 to 6, kept while closed
  double pboxpress = 0;    // the press protocol's state, 0 to 3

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
