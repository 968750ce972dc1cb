#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The day card: opens each day at the view's centre. Its frame is its state:
// 0 waiting, 1 ready to be tapped away. Timer 0 makes it ready.
class o_dayframe : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The day-end card, shown from the day's last kill; it stops the soldiers.
class o_dayendcont : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

void register_day_cards();

}  // namespace battle
