#pragma once

#include "items/barriers/barriers.h"

namespace battle {
class object_sol_idle;
}  // namespace battle

namespace items {

// What the OPEN option asks of a metal gate or door: the frame it shows
// (1 while the item is opening or open, so a press closes it; 0 while it is
// shut or closing, so a press opens it), and the press itself, which sets
// the item's `state` from the frame the button showed.
class Openable {
 public:
  virtual ~Openable() = default;
  virtual double open_option_frame() const = 0;
  virtual void open_option_pressed(double button_frame) = 0;
};

// The metal gate and door: a placed item whose parts swing open forward,
// away from the soldier who placed it, on the OPEN option. Its motion event
// (countdown timer 0) turns its own parts by 5 degrees a frame while
// `state` asks for it.
class SwingingBarrier : public LifeItem, public Openable {
 public:
  static constexpr int kMotion = 0;
  static constexpr double kTurn = 5;

  double state = 0;  // 0 shut, 1 opening, 2 open (the door's), 3 closing

  void on_create() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
  double open_option_frame() const override;
  void open_option_pressed(double button_frame) override;

 protected:
  virtual void move_parts() = 0;
  // A placed one first shows its posts standing, at depth 0; while it is
  // in motion its motion event runs every frame.
  void keep_moving(bool moving);
};

// A wing or leaf: it turns about its hinge. Its `parent` is the gate or
// door it overlapped when it was made; one whose gate or door is gone acts
// on no other. Its damage event sets its look from its life and breaks it
// at life 0.
class SwingingPart : public battle::o_itemscollision {
 public:
  static constexpr int kDamage = 0;

  eng::Id parent = eng::noone;
  double life = 100;
  double state = 0;  // always 0

  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  // Takes as parent the first instance of `kind` that it overlaps.
  void find_parent(eng::KindId kind);
  // What its breaking does to its gate or door.
  virtual void broken() = 0;
};

// The metal gate: posts 160 px apart that, once placed, hold two wings. A
// lock is 1 while its wing is known to be shut. A gate that lost a wing
// while open stays in state 3 once shut, since the lost wing's lock never
// comes back; the OPEN option takes 3 for shut.
class o_it_metgate : public SwingingBarrier {
 public:
  static constexpr double kWingOffset = 80, kClearance = 10;

  double lockright = 1, lockleft = 1;

  const Placement& placement() const override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  void install_effect(eng::Instance& self) override;
  void move_parts() override;
};

// One wing of a gate, hinged at one of its posts; the right wing is drawn
// mirrored.
class o_it_metgatepart : public SwingingPart {
 public:
  double right = 0, left = 0;

  void on_create() override;
  void fields(eng::FieldVisitor& v) override;
  // Its gate, or null once that gate is gone.
  o_it_metgate* gate() const;

 protected:
  void broken() override;
};

// The metal door: a post and one leaf, which moves only while a touch
// marker is shown and is held by anyone in its way but the soldier working
// it.
class o_it_metdoor : public SwingingBarrier {
 public:
  static constexpr double kClearance = 20;

  const Placement& placement() const override;
  void on_step() override;

 protected:
  void install_effect(eng::Instance& self) override;
  void move_parts() override;

 private:
  const battle::object_sol_idle* worker() const;
};

// The door's leaf, hinged at the door's post; its door goes with it.
class o_it_metdoorpart : public SwingingPart {
 public:
  void on_create() override;
  o_it_metdoor* door() const;

 protected:
  void broken() override;
};

// Removes a gate with every wing whose gate it is, or a door with its leaf
// (TAKE and DESTROY of the item options).
void remove_with_parts(eng::Instance& gate_or_door);

// The state a door restored from a save takes from its leaf's angle: shut,
// open, or (in between) opening.
double door_state_from_leaf(const o_it_metdoor& door, const o_it_metdoorpart& leaf);

void register_gates();
void register_gate_art();

}  // namespace items
