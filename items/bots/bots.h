#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// The droid bug, the turret, medic and guard bots and the saw fan. They
// hold still while they follow the ring; what they do once placed comes
// with their own rules, and until then they stand where they were put.
class object_item_droidbug : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
class object_item_turretbug : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
class object_item_medicbug : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
// Never touched: it gets no marker.
class object_item_guardbug : public PlacedItem<battle::o_itemscollision> {
 public:
  const Placement& placement() const override;
};
// Saw fan: touched close up, and kept touched until the ring is well away.
// `ssp` is how far it turns each frame once placed.
class o_it_sawfan : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 10;
  double ssp = 40;

  const Placement& placement() const override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  void install_effect(eng::Instance& self) override;
};

void register_bots();
void register_bot_art();

}  // namespace items
