#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/rules/placed_stubs.h"
#include "items/common/placeable.h"

namespace items {

// The placed explosives. What sets each off comes with its own rules; until
// then they lie where they were placed and nothing sets them off. A ghost
// is never set off by anything (Placeable::armed).

// Gas canister: `life` is the number of puffs it has left.
class object_it_gas : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 4;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
};
// Remote C4: the last ghost of its kind that is dropped takes the C4
// button with it.
class object_it_C4 : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;

 protected:
  void ghost_dropped(eng::Instance& self) override;
};
class object_it_TimerC4 : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
class object_it_DominoC4 : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
// Explosive shooter: `life` counts the volleys left, and its frame the
// volleys fired.
class object_it_ExpShooter : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 10;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
};
// Sticky bomb: the zombie pass makes the first zombie that walks over it its
// `target`; a ghost that a zombie has taken stops following the ring.
class object_it_StickBomb : public PlacedItem<battle::StickBomb> {
 public:
  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  bool follows() const override { return target == eng::noone; }
};
class object_it_FireRocket : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
class object_it_DemoStick : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
// Detonator: touched by standing on it, inventory open or not.
class object_it_DemoDetonator : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 10;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;
};
// Demolition wire: frame 0 alone, 1 joined to something it can light, 2
// burnt. Never tinted.
class object_it_DemoWire : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
// Gunpowder: frame 2 while it burns.
class object_it_GunPowder : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};

void register_explosives();
void register_explosive_art();

}  // namespace items
