#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace inventory {

// The buttons of the item options, each at a fixed place on the view. They
// only show and record a press; the panel's step carries out TAKE, REPAIR
// and DESTROY on the item under the touch marker, and OPEN and RECRUIT act
// themselves. Each goes on the first frame on which the inventory is closed.

// TAKE, REPAIR and DESTROY: a press of the first finger lights the button for
// five frames (timer 0); a press on a lit button puts it out at once.
class OptionButton : public eng::Instance {
 public:
  static constexpr int kLitFrames = 5;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_press() override;
  void on_draw(eng::Draw&) override {}  // drawn on the screen layer only
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual double view_x() const = 0;
  virtual double view_y() const = 0;
  virtual const char* caption() const = 0;
  virtual const char* sound() const { return "snd_bpress01"; }
};

class o_take : public OptionButton {
 public:
  static constexpr double kViewX = 575, kViewY = 165;
  double taken = 0;  // 1 once the panel has taken an item back on this press

  void fields(eng::FieldVisitor& v) override;

 protected:
  double view_x() const override { return kViewX; }
  double view_y() const override { return kViewY; }
  const char* caption() const override { return "TAKE"; }
};

class o_repair : public OptionButton {
 public:
  static constexpr double kViewX = 575, kViewY = 230;

 protected:
  double view_x() const override { return kViewX; }
  double view_y() const override { return kViewY; }
  const char* caption() const override { return "REPAIR"; }
  const char* sound() const override { return nullptr; }
};

class o_destroy : public OptionButton {
 public:
  static constexpr double kViewX = 640, kViewY = 230;
  double destroyed = 0;  // 1 once the panel has removed an item on this press

  void fields(eng::FieldVisitor& v) override;

 protected:
  double view_x() const override { return kViewX; }
  double view_y() const override { return kViewY; }
  const char* caption() const override { return "DESTROY"; }
};

// OPEN, while the marker stands on a metal gate or door: shows whether it is
// opening (frame 1) or shut (frame 0), and a press box on it switches it
// once; the frame follows the state again only after the finger has left,
// so a held finger switches once.
class o_open : public eng::Instance {
 public:
  static constexpr double kViewX = 575, kViewY = 100;
  double posx = kViewX, posy = kViewY;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// RECRUIT, while the marker stands on a citizen: a press turns him into a
// soldier for one of the selected soldier's recruit tickets.
class o_recruit : public eng::Instance {
 public:
  static constexpr double kViewX = 610, kViewY = 50;

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// Makes the option buttons that an option string asks for; a string without
// buttons makes none. It adds a full set whatever stands already.
void scr_SecOptions_Create(eng::World& w, const char* option);
// The option string of a turret that has run dry: DESTROY alone.
inline constexpr const char* kDryTurret = "DryTurret";

void register_option_buttons();
void register_option_art();

}  // namespace inventory
