/*
 * Runs the dust, splats, stains and pools that fighting leaves behind. Each effect chooses its
 * picture and sets timer 0 at creation, and the timer destroys it; the steps in between only
 * drift, fade or spread it.
 */
#include "battle/effects/effects.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kDustFrames = 150;
constexpr double kDustDrift = 0.5;
constexpr double kDustFade = 0.01;
constexpr int kSplatFrames = 10;
constexpr int kStainFrames = 300;
constexpr double kStainFade = 0.003;
constexpr int kPoolFrames = 100;
constexpr double kPoolFade = 0.003;
constexpr double kPoolSpread = 0.1;
constexpr double kPoolLastFrame = 5;

}  // namespace

void o_buls01::on_create() {
  image_index = static_cast<double>(world().random().integer(0, 4));
  image_speed = 0;
  alarm[0] = kDustFrames;
}

void o_buls01::on_step() {
  x -= kDustDrift;
  // Alpha loses 1 in 100 frames but the timer runs for 150, so the last third of a puff's life is
  // unseen.
  image_alpha -= kDustFade;
}

void o_buls01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_bldsplat01::on_create() {
  image_index = static_cast<double>(world().random().integer(0, 4));
  image_speed = 0;
  alarm[0] = kSplatFrames;
}

void o_bldsplat01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_ranblood01::on_create() {
  image_index = static_cast<double>(world().random().integer(0, 5));
  image_speed = 0;
  alarm[0] = kStainFrames;
}

void o_ranblood01::on_step() { image_alpha -= kStainFade; }

void o_ranblood01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_ranblood01::fields(eng::FieldVisitor& v) {
  // The inherited fields are visited first; leaving out this call would drop them from the visit.
  o_effectclass::fields(v);
  v("made", made);
}

void o_blspill01::on_create() {
  image_index = 0;
  image_speed = kPoolSpread;
  alarm[0] = kPoolFrames;
}

void o_blspill01::on_step() {
  image_alpha -= kPoolFade;
  // The index grows by 0.1 a frame, and fifty such additions may land a hair below 5 in floating
  // point. The small tolerance still stops the pool on frame 5 instead of one step later.
  if (image_index >= kPoolLastFrame - 1e-9) {
    image_index = kPoolLastFrame;
    image_speed = 0;
  }
  // In 100 frames the fade takes off only 0.3, so this matters just for a pool that began fainter
  // than that; otherwise the timer ends it.
  if (image_alpha <= 0) destroy();
}

void o_blspill01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_effects() {
  using eng::Kinds;
  Kinds::add<o_buls01, o_effectclass>("o_buls01", {.sprite = "s_buls01", .depth = -14});
  Kinds::add<o_bldsplat01, o_effectclass>("o_bldsplat01", {.sprite = "s_bldsplat01", .depth = -14});
  // Stains lie at depth 2 and pools at 3, so a stain is drawn over a pool.
  Kinds::add<o_ranblood01, o_effectclass>("o_ranblood01", {.sprite = "s_ranblood01", .depth = 2});
  Kinds::add<o_blspill01, o_effectclass>("o_blspill01", {.sprite = "s_blspill01", .depth = 3});
}

}  // namespace battle
