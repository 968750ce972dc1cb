#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/squad/soldier.h"
#include "items/common/placeable.h"

namespace items {

// What a supply holds: one unit of a soldier's count, the same amount that
// putting it down took.
struct SupplyUnit {
  double battle::object_sol_idle::*count;
  double amount;
};

// Supplies put down for another soldier to take back: a wrench, four packs
// of rounds, a medical kit and a cash note. They may lie against a wall,
// and install with no effect.
class Supply : public PlacedItem<battle::o_smallcollision> {
 public:
  virtual SupplyUnit unit() const = 0;
};

// TAKE on a supply: it goes, and whichever soldier takes it (not
// necessarily the one who dropped it) gets its unit.
void take_back(Supply& supply, battle::object_sol_idle& taker);

class o_it_wrench : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_it_assamo : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_it_shotamo : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_it_snipamo : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_it_handamo : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_healthitem : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};
class o_it_cash : public Supply {
 public:
  const Placement& placement() const override;
  SupplyUnit unit() const override;
};

void register_supplies();
void register_supply_art();

}  // namespace items
