#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The touch controller: makes one press box for each of the first two
// fingers when it goes down (further fingers are ignored), with a finger
// marker at the point where it went down. No boxes are made while the day
// card or the first-play tutorial waits for its tap.
class o_pbox_cont : public eng::Instance {
 public:
  // A box left behind by a lifted finger goes once it is this far from the
  // finger's last position.
  static constexpr double kStrayDistance = 50;

  double devmouse0 = 0, devmouse1 = 0;  // 1 while that finger has a press box

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

// A press box: the level's view of a finger. It claims its finger through the
// finger's marker, follows it and goes when the finger lifts. On its way it
// may take one role for its whole life: the aim joystick (`rotate`), the move
// joystick (`move`), tap-to-aim (`trgt`) or drag-to-fire (`rft`). A box that
// began on a control or a soldier (`pmav` 1) never aims. A control is any
// instance that takes presses (engine/core/world.h): one with press events,
// or a kind that reads the fingers through press boxes and says so.
class object_pressbox : public eng::Instance {
 public:
  double pos = 0;  // 0 unclaimed, 1 the first finger, 2 the second
  double rotate = 0, move = 0, trgt = 0, rft = 0;
  double pmav = 0;

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  bool follow_finger(int finger);  // false when the box went
  void tap_to_aim();
  void drag_to_fire();
};

// Finger markers: where the first (o_dev0) and the second (o_dev1) finger
// went down; each lasts 10 frames, long enough for the new box to claim it.
class FingerMarker : public eng::Instance {
 public:
  static constexpr int kFrames = 10;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
};
class o_dev0 : public FingerMarker {};
class o_dev1 : public FingerMarker {};

void register_press_boxes();

}  // namespace battle
