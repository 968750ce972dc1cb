#pragma once

#include "engine/core/instance.h"

namespace inventory {

// The press protocol of the inventory's own buttons (page and scroll buttons,
// PLACE, CANCEL): a press box on the button, while no tap-to-aim target
// exists, arms timer 0 every frame; timer 0 acts if that still holds and the
// 5-frame hold-off (timer 1) is idle; the hold-off's end finishes the press.
// A finger held on the button so repeats the action every 5 frames. Each
// button stands at a fixed place on the view and goes when the inventory
// closes.
class HoldButton : public eng::Instance {
 public:
  static constexpr int kHoldOff = 5;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}  // drawn on the screen layer only
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual double view_x() const = 0;
  virtual double view_y() const = 0;
  // Keeps the place only while this holds (the scroll buttons need the panel).
  virtual bool keeps_place() const { return true; }
  // Also done on every frame a press box arms timer 0.
  virtual void on_armed() {}
  // The press is accepted only while this holds.
  virtual bool may_act() { return true; }
  // The accepted press (frame 1 and the hold-off follow), and its end.
  virtual void act() = 0;
  virtual void finish() { image_index = 0; }
  virtual bool drawn() const { return true; }
  virtual const char* caption() const { return nullptr; }

  bool pressed() const;  // a press box overlaps it and no tap-to-aim target exists
};

}  // namespace inventory
