/*
 * Times and draws the lime glows that point at something to touch. Each glow starts a 100-frame
 * timer and also loses alpha every step, so whichever runs out first removes it. o_greenlight01
 * looks for the day card and the gate switch in each step, remembers an overlap in its two flags,
 * and fades out quickly once the remembered target is gone. Its drawing chooses positions by which
 * targets exist in the world.
 */
#include "battle/day/green_glows.h"

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/rewards_room.h"
#include "battle/hud/hud_state.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kGlowFrames = 100;
constexpr double kFade = 0.01;
constexpr double kFastFade = 0.1;  // once what it pointed at is gone
constexpr double kDayCardGlowDx = 120;

}  // namespace

void o_greenlight01::on_create() {
  image_blend = eng::c_lime;
  alarm[0] = kGlowFrames;
}

void o_greenlight01::on_step() {
  eng::World& w = world();
  visible = !hud::trade_screen(w);
  if (image_alpha <= 0) {
    destroy();
    return;
  }
  // From an alpha of 1 this takes about 100 steps. The step that first sets a flag also runs the
  // fade below, so that one step costs 0.02.
  if (odaytouch == 0 && omaingatetouch == 0) image_alpha -= kFade;

  const bool day_card = w.exists<o_dayframe>();
  if (day_card && w.overlapping<o_dayframe>(*this)) odaytouch = 1;
  if (odaytouch == 1) {
    image_alpha -= kFade;
    // With the card gone a step takes 0.11, so a full glow is out in about 10 steps.
    if (!day_card) image_alpha -= kFastFade;
  }

  const bool gate_switch = w.exists<object_maingateswitch>();
  // The switch counts only while no day card is up, so the card is dealt with first.
  if (gate_switch && !day_card && w.overlapping<object_maingateswitch>(*this)) omaingatetouch = 1;
  if (omaingatetouch == 1) {
    image_alpha -= kFade;
    move_to(w.view().x + kViewCentreX, w.view().y + kViewCentreY);
    if (!gate_switch) image_alpha -= kFastFade;
  }
}

void o_greenlight01::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_greenlight01::on_draw(eng::Draw& d) {
  const eng::World& w = world();
  auto glow_at = [&](double gx, double gy) {
    d.sprite_ext(sprite_index(), 0, gx, gy, image_xscale, image_yscale, direction(), eng::c_lime,
                 image_alpha);
  };
  if (w.exists<object_maingateswitch>()) {
    glow_at(w.view().x + kViewCentreX, w.view().y + kViewCentreY);
  }
  if (const o_dayframe* card = w.first<o_dayframe>(); card && odaytouch == 1) {
    glow_at(card->x + kDayCardGlowDx, card->y);
  }
  if (w.exists<o_dayendcont>()) glow_at(x, y);
  // In the rewards room the glow stays at the spinner where the STOP button created it.
  if (w.exists<o_rewardsframe>()) glow_at(x, y);
}

void o_greenlight01::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("odaytouch", odaytouch);
  v("omaingatetouch", omaingatetouch);
}

void o_greenLightEffect::on_create() {
  image_blend = eng::c_lime;
  alarm[0] = kGlowFrames;
}

void o_greenLightEffect::on_step() {
  visible = !hud::trade_screen(world());
  image_alpha -= kFade;
  if (image_alpha <= 0) destroy();
}

void o_greenLightEffect::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_green_glows() {
  eng::Kinds::add<o_greenlight01>("o_greenlight01", {.sprite = "s_greenlight01", .depth = -890});
  eng::Kinds::add<o_greenLightEffect>("o_greenLightEffect",
                                      {.sprite = "s_greenLightEffect", .depth = -5});
}

}  // namespace battle
