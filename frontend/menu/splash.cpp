/*
 * Runs the opening room: the music starts, the picture is drawn, and a button holds the player
 * until it wakes. The button's frame is its whole state. The alarm sets it to 1, the release
 * handler acts only on 1, and drawing picks the wording and colour from it.
 */
#include "frontend/menu/splash.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace frontend {
namespace {

// In frames: the five seconds of the splash at 30 frames a second.
constexpr int kAwakeAfter = 150;

}  // namespace

void o_splashContinue::on_create() {
  image_index = 0;
  // The frame is a state here, so it must not advance by animation, or the button would wake
  // before its alarm.
  image_speed = 0;
  alarm[0] = kAwakeAfter;
}

void o_splashContinue::on_alarm(int) {
  image_index = 1;
  world().audio().play("snd_bpress01");
}

void o_splashContinue::on_release() {
  eng::World& w = world();
  // A release while still asleep does nothing and is not remembered; the player has to release
  // again after the button wakes.
  if (image_index != 1 || w.room_name() != kSplashRoom) return;
  w.audio().play("snd_bpress01");
  w.goto_next_room();
}

void o_splashContinue::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_font("font_Acme");
  d.set_alpha(1);
  d.set_colour(image_index == 1 ? eng::c_white : eng::make_colour_rgb(120, 130, 120));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(x, y, image_index == 1 ? "CONTINUE" : "LOADING...");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void o_internet_control::on_create() { world().audio().loop("snd_menumusic"); }

void o_splash_picture::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_font("font_Acme");
  d.set_colour(eng::make_colour_rgb(240, 200, 70));
  d.text_transformed(x, y - 150, "COLONY", 2.6, 2.6, 0);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(210, 220, 210));
  d.text(x, y - 40, "100 DAYS. ONE WALL. NO WAY OUT.");
  d.set_halign(eng::HAlign::kLeft);
}

void register_splash() {
  using eng::Kinds;
  Kinds::add<o_splashContinue>("o_splashContinue", {.sprite = "s_splash_continue", .depth = 0});
  Kinds::add<o_internet_control>("o_internet_control", {.visible = false});
  // Depth 10 keeps the picture behind the button at 0, whatever order the room creates them in.
  Kinds::add<o_splash_picture>("o_splash_picture", {.sprite = "s_splash", .depth = 10});
  eng::Rooms::add({.name = kSplashRoom, .background = eng::c_black, .build = [](eng::World& w) {
                     w.create<o_internet_control>(0, 0);
                     w.create<o_splash_picture>(392, 256);
                     w.create<o_splashContinue>(392, 430);
                   }});
}

}  // namespace frontend
