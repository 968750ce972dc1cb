/*
 * Gives blasts and installs their dust, sparks, blood and fire flash. Each effect picks its
 * picture and sets timer 0 when created, changes its position, scale or alpha in its step if it
 * has one, and destroys itself when the timer fires.
 */
#include "battle/effects/blast_effects.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kBigDustFrames = 300;
constexpr double kBigDustDrift = 0.5, kBigDustFade = 0.003;
constexpr int kSparkFrames = 10;
constexpr int kBurstFrames = 10;
constexpr double kBurstFade = 0.1;
constexpr int kFlashFrames = 10;
constexpr double kFlashGrowth = 0.5, kFlashLargest = 3, kFlashFade = 0.005;

// A random still frame from 0 to `last`.
void still_random_frame(eng::Instance& e, int last) {
  e.image_index = static_cast<double>(e.world().random().integer(0, last));
  e.image_speed = 0;
}

}  // namespace

void o_bigdust01::on_create() {
  // The last frame given here must match the sprite: s_bigdust01 has three pictures, 0 to 2.
  still_random_frame(*this, 2);
  alarm[0] = kBigDustFrames;
}

void o_bigdust01::on_step() {
  x -= kBigDustDrift;
  // Over 300 frames this takes off 0.9, so a cloud that starts opaque is down to about 0.1 when
  // the timer removes it.
  image_alpha -= kBigDustFade;
}

void o_bigdust01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_msprk01::on_create() {
  image_index = 0;
  image_speed = 1;
  alarm[0] = kSparkFrames;
}

void o_msprk01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_bullblood01::on_create() {
  still_random_frame(*this, 4);
  alarm[0] = kBurstFrames;
}

void o_bullblood01::on_step() { image_alpha -= kBurstFade; }

void o_bullblood01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_fire_explo_eff01::on_create() {
  image_index = 0;
  image_speed = 0;
  alarm[0] = kFlashFrames;
}

void o_fire_explo_eff01::on_step() {
  // The exact comparison works because steps of 0.5 from scale 1 land on 3 exactly: 1.5, 2, 2.5,
  // 3. A start scale or growth that skips 3 would let the flash grow until its timer ends. Only
  // the x scale is tested, so both scales must start equal.
  if (image_xscale != kFlashLargest) {
    image_xscale += kFlashGrowth;
    image_yscale += kFlashGrowth;
  }
  // Ten frames take off just 0.05, so the flash ends by removal rather than by fading.
  image_alpha -= kFlashFade;
}

void o_fire_explo_eff01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_blast_effects() {
  using eng::Kinds;
  Kinds::add<o_bigdust01, o_bigeffectclass>("o_bigdust01", {.sprite = "s_bigdust01", .depth = -16});
  Kinds::add<o_msprk01, o_effectclass>("o_msprk01", {.sprite = "s_msprk01", .depth = -17});
  Kinds::add<o_bullblood01, o_effectclass>("o_bullblood01",
                                           {.sprite = "s_bullblood01", .depth = -14});
  Kinds::add<o_fire_explo_eff01, o_bigeffectclass>("o_fire_explo_eff01",
                                                   {.sprite = "s_fire_explo_eff01", .depth = -18});
}

}  // namespace battle
