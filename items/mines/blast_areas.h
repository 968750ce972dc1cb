#pragma once

// The invisible areas that an explosion leaves for a few frames. Zombies
// react to them in the zombie pass (blasted, nuked, frozen, poisoned, set on
// fire); the blast areas also set off the rockets, demolition sticks and
// gunpowder they overlap. None of them harms soldiers, barriers or other
// placed items, and none sets off a mine.

#include "battle/rules/placed_stubs.h"
#include "engine/core/instance.h"

namespace items {

// An area that ends by itself `lifetime` frames after it was made, on its
// countdown timer 0. Made in the alarm phase of a frame, as explosions are,
// it is seen by the zombie pass of that frame and of `lifetime` - 1 more.
template <class Standin>
class TimedArea : public Standin {
 public:
  double steps = 0;  // steps taken so far

  void on_create() override { this->alarm[0] = lifetime(); }
  void on_alarm(int timer) override {
    if (timer == 0) this->destroy();
  }
  void on_step() override {
    act();
    ++steps;
  }

 protected:
  virtual int lifetime() const = 0;
  virtual void act() {}
};

// What a blast area does to the chain items under it, in each of its steps:
// one rocket, one demolition stick and one heap of gunpowder at most.
void set_off_chain_items(eng::Instance& area);

// A status area lives through `passes` zombie passes: made in an explosion
// (the alarm phase), it is seen by the pass of that frame and ends in its own
// step after the last of them.
template <class Standin>
class StatusArea : public Standin {
 public:
  double steps = 0;

  void on_step() override {
    if (++steps >= passes()) this->destroy();
  }

 protected:
  virtual int passes() const = 0;
};

// The mine's blast, also that of most explosives. It leaves a scorch mark in
// its first step unless its maker set `decalmake` to anything but 0.
class o_mineradius : public TimedArea<battle::o_mineradius> {
 public:
  void fields(eng::FieldVisitor& v) override;

 protected:
  int lifetime() const override { return 30; }
  void act() override;
};

class o_miniradius : public TimedArea<battle::o_miniradius> {
 protected:
  int lifetime() const override { return 30; }
  void act() override { set_off_chain_items(*this); }
};

// The trip wire's and the claymore's blast: a line of four mine blasts laid
// one after another, 100 px apart, and a scorch mark along it. It takes its
// maker's angle right after it is made; the trip wire's line runs to the
// right of that facing, the claymore's straight along it.
class LineBlastArea : public eng::Instance {
 public:
  static constexpr double kSpacing = 100;

  double minerad = 0;    // how many of the three outer blasts are laid
  double decalmade = 0;  // 1 once the scorch mark is made

  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override { set_off_chain_items(*this); }
  void fields(eng::FieldVisitor& v) override;

 protected:
  virtual double line_turn() const = 0;  // the line's angle off the area's
  virtual void make_decal() = 0;

 private:
  void lay(double distance);
};

class o_tripradius : public LineBlastArea {
 protected:
  double line_turn() const override { return -90; }
  void make_decal() override;
};

class o_clayradius : public LineBlastArea {
 protected:
  double line_turn() const override { return 0; }
  void make_decal() override;
};

// The mini nuke's area grows from scale 1 by 0.8 a step and goes in the step
// it reaches 70 (its 87th), setting off chain items in every step.
class o_mnukeradius : public battle::o_mnukeradius {
 public:
  static constexpr double kGrowth = 0.8, kLastScale = 70;

  void on_step() override;
};

// Status areas: what they do to zombies is the zombie pass's.
class o_FreezeMineRadius : public StatusArea<battle::o_FreezeMineRadius> {
 protected:
  int passes() const override { return 1; }
};
class o_PoisionMineRadius : public StatusArea<battle::o_PoisionMineRadius> {
 protected:
  int passes() const override { return 3; }
};
// Burning ground: it stays long enough that a zombie standing in it catches
// fire again once, and shows its flames dying down.
class o_FireMineRadius : public StatusArea<battle::o_FireMineRadius> {
 public:
  static constexpr int kLifetime = 150;

  void on_draw(eng::Draw& d) override;

 protected:
  int passes() const override { return kLifetime; }
};

void register_blast_areas();

}  // namespace items
