/*
 * Opens each day with a countdown card and closes it with a second card, both held at the centre
 * of the view. The opening card reads the day system when created: it starts a new game's count at
 * 1, or waits on timer 0 and saves from day 2 on. A release counts only at frame 1; it then clears
 * the press boxes, sets the move speed and removes the card.
 */
#include "battle/day_cards.h"

#include <string>

#include "battle/day_system.h"
#include "battle/globals.h"
#include "battle/press_boxes.h"
#include "battle/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/save_game.h"

namespace battle {
namespace {

constexpr double kCentreX = 392, kCentreY = 256;
constexpr int kDayCardWait = 50;

// Drawing uses fixed view coordinates, but the instance itself lives in the room and must follow
// the view: with the view at x 100 it stands at 492.
void keep_at_view_centre(eng::Instance& in) {
  const eng::View& v = in.world().view();
  in.move_to(v.x + kCentreX, v.y + kCentreY);
}

}  // namespace

// --- day card ---

void o_dayframe::on_create() {
  image_index = 0;
  image_speed = 0;
  eng::World& w = world();
  o_daysystem* days = w.first<o_daysystem>();
  // Without a day system no timer is set and the frame stays 0, so a release does nothing.
  if (!days) return;
  if (days->day != 0) {
    alarm[0] = kDayCardWait;
    if (days->day != 1) save::scr_save(w);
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
  if (image_index != 1) return;
  eng::World& w = world();
  w.each<object_pressbox>([](object_pressbox& b) { b.destroy(); });
  w.audio().play("snd_fusion1");
  globals(w).ply_move_speed = 6;
  destroy();
}

void o_dayframe::on_draw_gui(eng::Draw& d) {
  d.sprite(sprite_index(), image_index, kCentreX, kCentreY);
  const o_daysystem* days = world().first<o_daysystem>();
  if (!days) return;
  // The days left, counting this one, as a countdown: -100 on day 1.
  const long left = static_cast<long>(days->day - 1) - 100;
  d.set_font("font_Acme");
  d.set_colour(eng::c_lime);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  // The number climbs towards zero: day 100 shows 99 - 100 = -1.
  d.text_transformed(kCentreX, kCentreY - 20, std::to_string(left), 2.5, 2.5, 0);
  d.set_halign(eng::HAlign::kLeft);
}

// --- day-end card ---

void o_dayendcont::on_create() {
  image_index = 0;
  image_speed = 0;
  eng::World& w = world();
  // This runs once, at creation, so it stills just the soldiers present at that moment.
  w.each<object_sol_idle>([](object_sol_idle& s) {
    s.image_speed = 0;
    s.set_sprite(soldier_sprite::kIdle);
  });
  w.audio().play("snd_fusion1");
}

void o_dayendcont::on_step() { keep_at_view_centre(*this); }

void o_dayendcont::on_draw_gui(eng::Draw& d) { d.sprite(sprite_index(), 0, kCentreX, kCentreY); }

void register_day_cards() {
  eng::Kinds::add<o_dayframe>("o_dayframe", {.sprite = "s_dayframe", .depth = -1000});
  eng::Kinds::add<o_dayendcont>("o_dayendcont", {.sprite = "s_dayendcont", .depth = -1000});
}

}  // namespace battle
