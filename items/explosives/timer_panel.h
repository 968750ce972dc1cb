#pragma once

#include "engine/core/instance.h"

namespace items {

class object_it_TimerC4;

// The timer C4's panel over the level, made by the inventory's touch marker
// on an unstarted timer C4. It draws only while the marker stands on one;
// its buttons act on that charge.
class o_TimerC4Base : public eng::Instance {
 public:
  static constexpr double kViewX = 392, kViewY = 400;  // 392: the view's centre
  static constexpr double kButtonsY = 350;
  static constexpr double kMinusX = 352, kPlusX = 432, kStartX = 512;
  static constexpr double kClockX = 382, kClockY = 337;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// A panel button acts on a press of a finger, unless a screen is up or no
// timer C4 lies under the marker. The panel draws the buttons.
class TimerPanelButton : public eng::Instance {
 public:
  void on_press() override;
  void on_draw(eng::Draw&) override {}

 protected:
  virtual void act(object_it_TimerC4& charge) = 0;
};
class o_Timer_LeftBtn : public TimerPanelButton {
 protected:
  void act(object_it_TimerC4& charge) override;
};
class o_Timer_RightBtn : public TimerPanelButton {
 protected:
  void act(object_it_TimerC4& charge) override;
};
class o_c4Timer_StartBtn : public TimerPanelButton {
 protected:
  void act(object_it_TimerC4& charge) override;
};

void register_timer_panel();

}  // namespace items
