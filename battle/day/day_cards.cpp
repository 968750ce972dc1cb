/*
 * Runs the two cards that frame a day, each a small state machine moved on by a timer and a tap.
 * The day card turns from waiting to ready, and a tap then destroys it, which is what the gate
 * switch waits for. The day-end card quiets the level when it appears; its first tap saves and
 * starts the countdown to the rewards room. Both draw at fixed screen positions while the instance
 * itself is moved with the view every step, so it stays under its picture.
 */
#include "battle/day/day_cards.h"

#include <string>

#include "battle/day/day_system.h"
#include "battle/day/green_glows.h"
#include "battle/day/rewards_room.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/rules/outer_services.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

void keep_at_view_centre(eng::Instance& in) {
  const eng::View& v = in.world().view();
  in.move_to(v.x + kViewCentreX, v.y + kViewCentreY);
}

// Sets every text property it relies on, then puts the alignment back to left, since draw settings
// carry over to whatever is drawn next.
void caption(eng::Draw& d, double y, std::string_view text, eng::Colour colour) {
  d.set_font("font_ammo");
  d.set_colour(colour);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text(kViewCentreX, y, text);
  d.set_halign(eng::HAlign::kLeft);
}

constexpr eng::Colour kDimText = eng::make_colour_rgb(150, 170, 150);
constexpr eng::Colour kGoldText = eng::make_colour_rgb(240, 200, 70);

}  // namespace

long day_card_number(double day) { return static_cast<long>(day - 1) - 100; }

// --- day card ---

void o_dayframe::on_create() {
  image_index = 0;
  image_speed = 0;
  eng::World& w = world();
  o_daysystem* days = w.first<o_daysystem>();
  if (!days) return;
  // Day 0 marks a new game, which becomes day 1 with the card ready at once. Any other day waits
  // for the timer, and day 1 is still left unsaved.
  if (days->day != 0) {
    alarm[0] = kWaitFrames;
    if (days->day != 1) save_game(w);
  } else {
    // A new game's first day: ready at once, nothing to save yet.
    days->day = 1;
    image_index = 1;
  }
}

void o_dayframe::on_alarm(int timer) {
  if (timer == 0) image_index = 1;
}

void o_dayframe::on_step() { keep_at_view_centre(*this); }

void o_dayframe::on_release() {
  // A tap while the card is still waiting does nothing. The frame can serve as the state because
  // on_create stops the animation.
  if (image_index != 1) return;
  eng::World& w = world();
  w.each<object_pressbox>([](object_pressbox& b) { b.destroy(); });
  w.audio().play("snd_fusion1");
  globals(w).ply_move_speed = 6;
  destroy();
}

void o_dayframe::on_draw_gui(eng::Draw& d) {
  d.sprite(sprite_index(), image_index, kViewCentreX, kViewCentreY);
  const o_daysystem* days = world().first<o_daysystem>();
  if (!days) return;
  caption(d, kViewCentreY - 88, "DAYS TO HOLD THE COLONY", kDimText);
  d.set_font("font_Acme");
  d.set_colour(eng::c_lime);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text_transformed(kViewCentreX, kViewCentreY - 20, std::to_string(day_card_number(days->day)),
                     2.5, 2.5, 0);
  d.set_halign(eng::HAlign::kLeft);
  caption(d, kViewCentreY + 66, image_index == 1 ? "TAP TO BEGIN THE DAY" : "GET READY...",
          image_index == 1 ? eng::c_lime : kDimText);
}

// --- day-end card ---

void o_dayendcont::on_create() {
  image_index = 0;
  image_speed = 0;
  eng::World& w = world();
  w.create<o_greenlight01>(x, y);
  w.each<object_sol_idle>([](object_sol_idle& s) {
    s.image_speed = 0;
    s.set_sprite(soldier_sprite::kIdle);
  });
  w.audio().play("snd_fusion1");
  w.each<object_compcontrol>([](object_compcontrol& c) { c.compcont_pressed = 0; });
  // The inventory button and the chosen item are reset only if an inventory frame is present.
  if (exists_named(w, "object_inv_frame")) {
    if (InvButton* inv = w.first<InvButton>()) {
      inv->image_index = 0;
      inv->inv_clicked = 0;
    }
    globals(w).itemselected = 0;
  }
  remove_popups(w);
  for (eng::Instance* bot : all_named(w, "object_item_turretbug")) bot->image_speed = 0;
}

void o_dayendcont::on_step() {
  // Once the day is over no fire runs along the demolition wires.
  for (eng::Instance* wire : all_named(world(), "object_it_DemoWire")) {
    // Repeated every step, so a wire whose timer is armed after the card appeared is stopped as
    // well. Wires at frame 0 are left alone.
    if (wire->image_index != 0) {
      wire->image_index = 1;
      wire->alarm[0] = -1;
    }
  }
  keep_at_view_centre(*this);
}

void o_dayendcont::on_release() {
  // The timer doubles as the "already tapped" flag: it is -1 until the first tap. Further taps
  // during the countdown are ignored, so the game is saved once.
  if (alarm[0] != -1) return;
  alarm[0] = kLeaveFrames;
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  save_game(w);
}

void o_dayendcont::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  w.audio().stop_all();
  destroy();
  w.goto_room(kRewardsRoom);
}

void o_dayendcont::on_draw_gui(eng::Draw& d) {
  d.sprite(sprite_index(), 0, kViewCentreX, kViewCentreY);
  d.set_font("font_Acme");
  d.set_colour(kGoldText);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text_transformed(kViewCentreX, kViewCentreY - 100, "DAY COMPLETED", 0.8, 0.8, 0);
  d.set_halign(eng::HAlign::kLeft);
  caption(d, kViewCentreY + 62,
          alarm[0] == -1 ? "TAP TO SAVE AND COLLECT YOUR REWARD" : "SAVING...",
          alarm[0] == -1 ? eng::c_lime : kDimText);
}

void register_day_cards() {
  eng::Kinds::add<o_dayframe>("o_dayframe", {.sprite = "s_dayframe", .depth = -1000});
  eng::Kinds::add<o_dayendcont>("o_dayendcont", {.sprite = "s_dayendcont", .depth = -1000});
}

}  // namespace battle
