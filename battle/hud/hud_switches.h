#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The column of switches at the HUD's right edge: heal, knife, handgun and
// the main weapon. Here they keep their places and show their frames; the
// level controller divides their scale by 1.5 at creation, which sets their
// touch outline, and they draw at that scale divided by 1.5 once more.
// Choosing weapons and healing, and the heal switch's status panel, are in
// battle/weapon_switches.cpp.
class HudSwitch : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual double view_y() const = 0;
  virtual bool shown() const;  // the weapon switches hide while a panel is open
};

inline constexpr double kSwitchViewX = 745;

class o_healswitch : public HudSwitch {
 public:
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw_gui(eng::Draw& d) override;  // with the status panel and the rounds

 private:
  double view_y() const override { return 40; }
  bool shown() const override;
};
class object_knife_switch : public HudSwitch {
 public:
  double kniftouch = 0;
  void on_step() override;
  void on_press() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  double view_y() const override { return 110; }
};
class object_hgun_switch : public HudSwitch {
 public:
  double hgtouch = 0;
  void on_step() override;
  void on_press() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  double view_y() const override { return 180; }
};
// Frame 0 machine gun, 1 shotgun, 2 sniper rifle, 3 no main weapon.
class object_weap_switch : public HudSwitch {
 public:
  double mtouch = 0;
  void on_step() override;
  void on_press() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  double view_y() const override { return 250; }
  // The press event moved the switch on for the first finger's touch: the
  // joystick path leaves the switch alone until that finger has lifted and
  // its press box has gone.
  bool press_counted_ = false;
};

void register_hud_switches();

}  // namespace battle
