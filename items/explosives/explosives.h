#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/rules/placed_stubs.h"
#include "items/common/placeable.h"

namespace items {

// The placed explosives. Each goes off by its own trigger: hits, a button,
// a timer, a chain, a burning wire or a blast. A ghost is never set off by
// anything (Placeable::armed): the set-off entry points below check it.

// Gas canister: `life` is the number of hits it can still take; at 0 it
// turns into a gas flash that blows 30 frames later.
class object_it_gas : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 4;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_step() override;
  void on_alarm(int timer) override;
  // A burning wire skips the hits: 10 frames, then the flash.
  void ignite();
};
class o_gasflash : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// Remote C4: blown from the C4 button, the last placed first.
class object_it_C4 : public PlacedItem<battle::o_itemscollision> {
 public:
  double C4_number = 0;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_create() override;
  void on_alarm(int timer) override;

 protected:
  void install_effect(eng::Instance& self) override;
  void ghost_dropped(eng::Instance& self) override;
};
class o_C4_Button : public eng::Instance {
 public:
  static constexpr double kViewX = 300, kViewY = 496;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void on_press() override;
};

// Timer C4: its count is set on the timer panel, then runs down one every
// 40 frames.
class object_it_TimerC4 : public PlacedItem<battle::o_itemscollision> {
 public:
  double TimerAmount = 0;
  double timerLimit = 100000;
  double add_Sub_Amount = 1;
  double TimerStarted = 0;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
  void start();
};

// Domino C4: a chain from the domino button, the last placed first, 10
// frames apart.
class object_it_DominoC4 : public PlacedItem<battle::o_itemscollision> {
 public:
  double Number = 0;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_alarm(int timer) override;

 protected:
  void install_effect(eng::Instance& self) override;
};
class o_Domino_C4_Button : public eng::Instance {
 public:
  double Trigger_Started = 0;
  void fields(eng::FieldVisitor& v) override;
  void on_step() override;
  void on_press() override;
};

// Explosive shooter: `life` counts the volleys left, and its frame the
// volleys fired.
class object_it_ExpShooter : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 10;
  double Fired = 0;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_alarm(int timer) override;
  void light();
};
class o_ExploBall : public eng::Instance {
 public:
  void on_step() override;
  void on_alarm(int timer) override;
};

// Sticky bomb: the zombie pass makes the first zombie that walks over it its
// `target`; a ghost that a zombie has taken stops following the ring.
class object_it_StickBomb : public PlacedItem<battle::StickBomb> {
 public:
  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_end_step() override;
  void on_alarm(int timer) override;

 protected:
  bool follows() const override { return target == eng::noone; }
};

// Firework rocket: once lit it flies along its angle and blows on what it
// meets.
class object_it_FireRocket : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
  void on_alarm(int timer) override;
  void on_outside_room() override { destroy(); }
  void light();
};

class object_it_DemoStick : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
  void on_alarm(int timer) override;
  void set_off();
};

// Detonator: touched by standing on it, inventory open or not; each press
// opens a 10-frame window that lights a connected wire under it.
class object_it_DemoDetonator : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 10;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
  void on_alarm(int timer) override;
  void on_press() override;
  // Only while the soldier stands on it: elsewhere a tap on it aims and fires.
  bool wants_press() const override;

 protected:
  void touch_step(eng::Instance& self) override;
};
class o_DetonatorCircle : public eng::Instance {
 public:
  void on_step() override;
};

// Demolition wire: its frame is its state, 0 loose, 1 connected, 2 burning.
// Never tinted.
class object_it_DemoWire : public PlacedItem<battle::o_smallcollision> {
 public:
  static constexpr int kLoose = 0, kConnected = 1, kBurning = 2;

  const Placement& placement() const override;
  void on_step() override;
  void on_alarm(int timer) override;
  void light();

 private:
  void burn_out();
};
// A burnt wire, growing back 40 frames later.
class o_Used_DemoWire : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// Gunpowder: caught once it animates; it then lights its neighbours for 30
// frames.
class object_it_GunPowder : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
  void on_step() override;
  void on_alarm(int timer) override;
  void catch_fire();
};

void register_explosives();
void register_explosive_art();
void register_explosive_control_art();

}  // namespace items
