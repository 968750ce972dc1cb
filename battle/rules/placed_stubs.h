#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

// The areas and projectiles of placed items that act on zombies, as the
// zombie pass sees them. The blast and status areas are the placed items'
// kinds (items/mines), bound to these stand-ins when they register, so the
// battle finds and makes them by type; their lifetimes and what they set off
// are theirs. The saw fan's cut is a shape only.

// Blast area of mines and explosives (`decalmake` 0: it leaves a scorch
// mark); small blast of the mini mine and the small turrets' bullets; the
// mini-nuke's growing area.
class o_mineradius : public eng::Instance {
 public:
  double decalmake = 0;
};
class o_miniradius : public eng::Instance {};
class o_mnukeradius : public eng::Instance {};
// The saw fan's cut stays 2 frames.
class o_sawfanradius : public eng::Instance {
 public:
  void on_create() override { alarm[0] = 2; }
  void on_alarm(int timer) override {
    if (timer == 0) destroy();
  }
};
// Status areas: freeze, poison and fire.
class o_FreezeMineRadius : public eng::Instance {};
class o_PoisionMineRadius : public eng::Instance {};
class o_FireMineRadius : public eng::Instance {};
// The fire turret's bullet: gone when the countdown 0 its turret arms runs
// out. (The sniper's bullet, which blows zombies apart, is a soldier's
// projectile: battle/projectiles.h.)
class o_FireTurrBullet : public eng::Instance {
 public:
  void on_alarm(int timer) override {
    if (timer == 0) destroy();
  }
};

// The stick bomb as the zombie pass sees it: it rides the zombie it has taken
// as its target. The kind itself is the placed items' (object_it_StickBomb),
// bound to this stand-in when it registers.
class StickBomb : public o_itemscollision {
 public:
  eng::Id target = eng::noone;
};

void register_placed_stubs();

}  // namespace battle
