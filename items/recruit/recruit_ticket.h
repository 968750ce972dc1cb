#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// The recruit ticket: placed, it turns into a new soldier on the spot, shows
// for 70 frames more and fades away over 20.
class o_SoldierRecTicket : public PlacedItem<battle::o_smallcollision> {
 public:
  const Placement& placement() const override;
  void on_create() override;
  void on_alarm(int timer) override;

 protected:
  void install_effect(eng::Instance& self) override;
};

void register_recruit_ticket();
void register_recruit_art();

}  // namespace items
