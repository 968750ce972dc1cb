#pragma once

#include "battle/rules/role_classes.h"

namespace items {

// A bomb thrown from the selected soldier along the select ring's facing,
// at once when its inventory cell is picked: it flies at 10 px a frame and,
// when its fuse runs out, ends the selection and blows up.
class ThrownBomb : public battle::o_itemclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;

 protected:
  // Whether the selection that threw it still stands.
  bool own_selection = true;

  virtual int fuse() const = 0;
  // What it does on meeting an item, a door, a wall, a zombie or the gate.
  virtual void on_hit() = 0;
  // The kind's inventory cell and the soldiers' latch for it.
  virtual const char* cell() const = 0;
  virtual const char* latch() const = 0;
};

// The lava bomb blows on the frame after it hits something, or after 20.
class object_it_LavaBomb : public ThrownBomb {
 protected:
  int fuse() const override { return 20; }
  void on_hit() override;
  const char* cell() const override { return "object_lav_bombs"; }
  const char* latch() const override { return "lavbombmade"; }
};

// The grenade stops where it hits and blows 60 frames after the throw.
class o_it_grenade : public ThrownBomb {
 protected:
  int fuse() const override { return 60; }
  void on_hit() override;
  const char* cell() const override { return "object_grenadeamount"; }
  const char* latch() const override { return "gren_amountmade"; }
};

void register_thrown_bombs();

}  // namespace items
