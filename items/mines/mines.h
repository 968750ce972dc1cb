#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/rules/role_classes.h"
#include "items/common/placeable.h"

namespace items {

// What the nine mines share: lying on the ground, a placed mine starts its
// fuse when a zombie touches it (once: more zombies change nothing), and
// when the fuse runs out it plays its explosion, leaves its blast objects
// and goes. Only zombies set a mine off; no blast area does.
class Mine : public PlacedItem<battle::o_smallcollision> {
 public:
  static constexpr int kFuse = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;

 protected:
  // Frames of its animation per game frame.
  virtual double animation() const { return 0.4; }
  // Frames from the first touch to the blast.
  virtual int fuse() const = 0;
  // The mini nuke reddens and the freeze mine greys as their fuse starts.
  virtual bool tints_on_fuse(eng::Colour&) const { return false; }
  virtual void trigger();
  void start_fuse();
  // The kind's effects and blast objects at its place.
  virtual void blast() = 0;
};

class object_item_mine : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  double animation() const override { return 0.1; }
  int fuse() const override { return 5; }
  void blast() override;
};
class object_item_minimine : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  double animation() const override { return 0.1; }
  int fuse() const override { return 10; }
  void blast() override;
};
// Blinks while it follows the ring, slower once laid; its blast runs in a
// line to the right of its facing.
class object_item_tripwire : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  double animation() const override { return 0.1; }
  int fuse() const override { return 10; }
  void blast() override;
};
// Its blast runs in a line straight ahead, away from the soldier who laid it.
class object_item_claymore : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  double animation() const override { return 0.1; }
  int fuse() const override { return 10; }
  void blast() override;
};
class object_item_mininuke : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  int fuse() const override { return 10; }
  bool tints_on_fuse(eng::Colour& c) const override;
  void blast() override;
};
// Installs with a cold cloud and a shimmer instead of the dust puff.
class object_item_freezemine : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  int fuse() const override { return 10; }
  bool tints_on_fuse(eng::Colour& c) const override;
  void install_effect(eng::Instance& self) override;
  void blast() override;
};
// Installs with a green cloud instead of the dust puff.
class object_item_poisionmine : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  int fuse() const override { return 5; }
  void install_effect(eng::Instance& self) override;
  void blast() override;
};
// Springs on the first zombie that covers its middle, blowing that one
// apart at once; ten frames later its six blades fly.
class object_item_blademine : public Mine {
 public:
  double triggered = 0;  // 1 once a zombie has stood on it

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  int fuse() const override { return 10; }
  void trigger() override;
  void blast() override;
};
class object_item_firemine : public Mine {
 public:
  const Placement& placement() const override;

 protected:
  int fuse() const override { return 5; }
  void blast() override;
};

// The freeze and poison mines' install clouds: they swell and fade within
// a little more than a second.
class InstallCloud : public battle::o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
};
class o_FreezeSmoke : public InstallCloud {};
class o_PoisionSmoke : public InstallCloud {};

void register_mines();
void register_mine_art();
void register_mine_sounds();

}  // namespace items
