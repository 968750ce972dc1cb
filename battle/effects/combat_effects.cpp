/*
 * Runs the gun smoke and the dripping blood, two effects that need no care once created. Each sets
 * timer 0 at creation and is destroyed when it fires; the smoke can also go earlier, on leaving
 * the room.
 */
#include "battle/effects/combat_effects.h"

#include "engine/core/kinds.h"

namespace battle {
namespace {

constexpr int kSmokeFrames = 120;
constexpr double kSmokeDrift = 0.7;
constexpr int kDropsFrames = 300;
constexpr double kDropsFade = 0.003;

}  // namespace

void o_smoke01::on_create() {
  image_index = 0;
  image_speed = 0;
  alarm[0] = kSmokeFrames;
}

// A full life of 120 frames carries the smoke 84 to the left.
void o_smoke01::on_step() { x -= kSmokeDrift; }

void o_smoke01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_smoke01::on_outside_room() { destroy(); }

void o_blooddrops01::on_create() {
  // Only the animation is stopped; the picture index is left as it stands.
  image_speed = 0;
  alarm[0] = kDropsFrames;
}

void o_blooddrops01::on_step() { image_alpha -= kDropsFade; }

void o_blooddrops01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_combat_effects() {
  using eng::Kinds;
  Kinds::add<o_smoke01, o_effectclass>("o_smoke01", {.sprite = "s_smoke01", .depth = -15});
  Kinds::add<o_blooddrops01, o_effectclass>("o_blooddrops01",
                                            {.sprite = "s_blooddrops01", .depth = 2});
}

}  // namespace battle
