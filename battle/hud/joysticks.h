#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The battlefield controls, driven by press boxes. Each joystick is a frame
// with a knob that exists exactly while a finger holds it; only one joystick
// can be held at a time. The three movable controls keep their place as a
// view offset, which the HUD layout lock lets the player change; their frame
// 1 is their look while the layout is unlocked.

// A control that keeps a place on the view and draws itself there.
class MovableControl : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  // The view offset the control keeps.
  virtual double& offset_x() = 0;
  virtual double& offset_y() = 0;
  // Takes its place on the view.
  void keep_place();

 protected:
  virtual const char* caption() const = 0;
  virtual double caption_dy() const { return 0; }  // below the centre
};

// The aim joystick's frame and knob.
class o_joyrotate_frame : public MovableControl {
 public:
  double rframex = 110, rframey = 220;
  double joyrottouch = 0;  // 1 while held

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
  double& offset_x() override { return rframex; }
  double& offset_y() override { return rframey; }

 private:
  const char* caption() const override { return "AIM"; }
};
// A joystick's knob: it follows its press box anywhere (the box moves it), and
// goes when no press box is on it, when its joystick lets go or when it
// reaches the fire pad.
class JoystickKnob : public eng::Instance {
 public:
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 protected:
  void let_go_unless_held(double touch);
};
class o_joyrothandle : public JoystickKnob {
 public:
  void on_step() override;
};

// The move joystick's frame and knob.
class o_joymove_frame : public MovableControl {
 public:
  double mframex = 140, mframey = 360;
  double joymovetouch = 0;  // 1 while held

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
  double& offset_x() override { return mframex; }
  double& offset_y() override { return mframey; }

 private:
  const char* caption() const override { return "MOVE"; }
};
class o_joymovehandle : public JoystickKnob {
 public:
  void on_step() override;
};

// The fire pad. A finger that touches it drags the drag-to-fire box; the
// soldier fires from the pad towards the box. Hidden while the inventory or
// the command panel is open.
class o_assaultfire : public MovableControl {
 public:
  double AframeX = 640, AframeY = 360;
  double firing = 0;  // 1 while a drag-to-fire box exists

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
  double& offset_x() override { return AframeX; }
  double& offset_y() override { return AframeY; }

 private:
  const char* caption() const override { return "FIRE"; }
  double caption_dy() const override { return 41; }
};

// The drag-to-fire box; no behaviour of its own. Drawn on the screen layer,
// over the fire pad it is dragged from.
class o_rf_box : public eng::Instance {
 public:
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The tap-to-aim target: where a finger that went down on no control stays.
// It faces the select ring, and goes once no press box is on it.
class object_pointtarget : public eng::Instance {
 public:
  void on_step() override;
};

void register_joysticks();

}  // namespace battle
