#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/rules/role_classes.h"
#include "items/common/placeable.h"

namespace items {

// The nine mines, small items on the ground. Until their blasts are built
// they lie still where they were placed.
class object_item_mine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
class object_item_minimine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
// Blinks while it follows the ring, slower once laid.
class object_item_tripwire : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
class object_item_claymore : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
class object_item_mininuke : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
// Installs with a cold cloud and a shimmer instead of the dust puff.
class object_item_freezemine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;

 protected:
  void install_effect(eng::Instance& self) override;
};
// Installs with a green cloud instead of the dust puff.
class object_item_poisionmine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;

 protected:
  void install_effect(eng::Instance& self) override;
};
class object_item_blademine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};
class object_item_firemine : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
};

// The freeze and poison mines' install clouds: they swell and fade.
class InstallCloud : public battle::o_effectclass {
 public:
  void on_create() override;
  void on_step() override;
};
class o_FreezeSmoke : public InstallCloud {};
class o_PoisionSmoke : public InstallCloud {};

void register_mines();
void register_mine_art();

}  // namespace items
