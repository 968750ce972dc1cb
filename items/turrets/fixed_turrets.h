#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// The fixed turrets: set down facing one way and never tinted, whatever
// they stand on. Each holds its rounds, read from the rules table when it
// is made; their firing comes with their own rules.
class FixedTurret : public PlacedItem<battle::o_itemscollision> {
 public:
  double rounds = 0;

  void on_create() override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  void install_effect(eng::Instance& self) override;
  // The field's name and the rules table's start amount.
  virtual const char* rounds_field() const = 0;
  virtual const char* start_amount() const = 0;
};

class object_item_miniturrent : public FixedTurret {
 public:
  const Placement& placement() const override;

 protected:
  const char* rounds_field() const override { return "minTurrAmmo"; }
  const char* start_amount() const override { return "miniTurr_StartAmount"; }
};
class object_item_lazerturrent : public FixedTurret {
 public:
  const Placement& placement() const override;

 protected:
  const char* rounds_field() const override { return "LazTurrAmmo"; }
  const char* start_amount() const override { return "lazerTurr_StartAmount"; }
};
class object_item_fireturrent : public FixedTurret {
 public:
  const Placement& placement() const override;

 protected:
  const char* rounds_field() const override { return "FireTurrAmmo"; }
  const char* start_amount() const override { return "fireTurr_StartAmount"; }
};
class object_item_poisionturrent : public FixedTurret {
 public:
  const Placement& placement() const override;

 protected:
  const char* rounds_field() const override { return "poiTurrAmmo"; }
  const char* start_amount() const override { return "poisionTurr_StartAmount"; }
};
// Installs with its own chime and a flare instead of the ratchet.
class object_item_smartturrent : public FixedTurret {
 public:
  const Placement& placement() const override;

 protected:
  void install_effect(eng::Instance& self) override;
  const char* rounds_field() const override { return "SmartAmmo"; }
  const char* start_amount() const override { return "smartTurr_StartAmount"; }
};

void register_fixed_turrets();
void register_turret_art();

}  // namespace items
