/*
 * Registers the saw fan's cut and the fire turret's bullet, the two kinds here that carry their
 * own behaviour.
 */
#include "battle/rules/placed_stubs.h"

#include "engine/core/kinds.h"

namespace battle {

void register_placed_stubs() {
  using eng::Kinds;
  Kinds::add<o_sawfanradius>("o_sawfanradius", {.sprite = "s_sawfanradius", .depth = -25});
  Kinds::add<o_FireTurrBullet>("o_FireTurrBullet", {.sprite = "s_FireTurrBullet", .depth = -21});
}

}  // namespace battle
