#include "battle/rules/placed_stubs.h"

#include "engine/core/kinds.h"

namespace battle {

void object_it_StickBomb::fields(eng::FieldVisitor& v) {
  o_itemscollision::fields(v);
  v("placed", placed);
  v("touched", touched);
  v("deductStickbomb", deductStickbomb);
  v("target", eng::IdRef{target});
}

void register_placed_stubs() {
  using eng::Kinds;
  Kinds::add<o_mineradius>("o_mineradius", {.sprite = "s_mineradius", .depth = -25});
  Kinds::add<o_miniradius>("o_miniradius", {.sprite = "s_miniradius", .depth = -25});
  Kinds::add<o_mnukeradius>("o_mnukeradius", {.sprite = "s_mnukeradius", .depth = -25});
  Kinds::add<o_sawfanradius>("o_sawfanradius", {.sprite = "s_sawfanradius", .depth = -25});
  Kinds::add<o_FreezeMineRadius>("o_FreezeMineRadius",
                                 {.sprite = "s_FreezeMineRadius", .depth = -25});
  Kinds::add<o_PoisionMineRadius>("o_PoisionMineRadius",
                                  {.sprite = "s_PoisionMineRadius", .depth = -25});
  Kinds::add<o_FireMineRadius>("o_FireMineRadius", {.sprite = "s_FireMineRadius", .depth = -25});
  Kinds::add<o_FireTurrBullet>("o_FireTurrBullet", {.sprite = "s_FireTurrBullet", .depth = -21});
  Kinds::add<object_it_StickBomb, o_itemscollision>("object_it_StickBomb",
                                                    {.sprite = "s_it_StickBomb", .depth = -1});
}

}  // namespace battle
