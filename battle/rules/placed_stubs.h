#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

// The areas and projectiles of placed items that act on zombies. Here they
// are shapes only; the zombie pass reacts to them.

// Blast area of mines and explosives; small blast of the mini mine and the
// small turrets' bullets; the mini-nuke's growing area; the saw fan's cut.
class o_mineradius : public eng::Instance {};
class o_miniradius : public eng::Instance {};
class o_mnukeradius : public eng::Instance {};
class o_sawfanradius : public eng::Instance {};
// Status areas: freeze, poison and fire.
class o_FreezeMineRadius : public eng::Instance {};
class o_PoisionMineRadius : public eng::Instance {};
class o_FireMineRadius : public eng::Instance {};
// The fire turret's bullet. (The sniper's bullet, which blows zombies apart,
// is a soldier's projectile: battle/projectiles.h.)
class o_FireTurrBullet : public eng::Instance {};

// The stick bomb: rides the zombie it has taken as its target.
class object_it_StickBomb : public o_itemscollision {
 public:
  double placed = 0, touched = 0, deductStickbomb = 0;
  eng::Id target = eng::noone;

  void fields(eng::FieldVisitor& v) override;
};

void register_placed_stubs();

}  // namespace battle
