#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// Supplies put down for another soldier to take back: a wrench, four packs
// of rounds, a medical kit and a cash note. They may lie against a wall,
// and install with no effect.
class Supply : public PlacedItem<battle::o_smallcollision> {};

class o_it_wrench : public Supply {
 public:
  const Placement& placement() const override;
};
class o_it_assamo : public Supply {
 public:
  const Placement& placement() const override;
};
class o_it_shotamo : public Supply {
 public:
  const Placement& placement() const override;
};
class o_it_snipamo : public Supply {
 public:
  const Placement& placement() const override;
};
class o_it_handamo : public Supply {
 public:
  const Placement& placement() const override;
};
class o_healthitem : public Supply {
 public:
  const Placement& placement() const override;
};
class o_it_cash : public Supply {
 public:
  const Placement& placement() const override;
};

void register_supplies();
void register_supply_art();

}  // namespace items
