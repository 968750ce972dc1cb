#include "battle/rules/placed_stubs.h"

#include "engine/core/kinds.h"

namespace battle {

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
}

}  // namespace battle
