/*
 * Draws the victory and defeat screens and leads from each back to the main menu. The victory
 * picture and its button draw in the GUI pass, so they turn their room position into a view
 * position first; the defeat frame and button draw as ordinary instances of the game-over room,
 * which is registered here with its build function. Both screens share the two text helpers, which
 * set the font, colour and alignment they need and then put the horizontal alignment back to left.
 * Sound depends on order: the defeat button silences everything when created, then the frame
 * starts the music.
 */
#include "battle/day/victory_defeat.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Frame and button share one x, so the button sits straight below the frame, 430 - 226 = 204
// lower.
constexpr double kLoseFrameX = 392, kLoseFrameY = 226;
constexpr double kLoseButtonX = 392, kLoseButtonY = 430;

// Centres the word on the given point in both directions. The vertical alignment must go back to
// top afterwards, because end_words sets none of its own and its offsets count from the top of the
// text.
void button_word(eng::Draw& d, double bx, double by, std::string_view word) {
  d.set_font("font_Acme");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_transformed(bx, by, word, 0.85, 0.85, 0);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

// An end screen's words: a big title and a line beneath it, centred on x.
void end_words(eng::Draw& d, double x, double title_y, std::string_view title,
               eng::Colour title_colour, double line_y, std::string_view line) {
  d.set_font("font_Acme");
  d.set_colour(title_colour);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text_transformed(x, title_y, title, 2, 2, 0);
  d.set_font("font_ammo");
  d.set_colour(eng::c_white);
  d.text(x, line_y, line);
  d.set_halign(eng::HAlign::kLeft);
}

}  // namespace

// --- victory ---

void o_winbkg::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  // The GUI pass counts from the view's corner, so the view's position is taken off: with x at
  // 1000 and the view at 608, the picture is drawn at 392.
  const double cx = x - v.x, cy = y - v.y;
  d.sprite(sprite_index(), image_index, cx, cy);
  end_words(d, cx, cy + 22, "VICTORY", eng::make_colour_rgb(240, 200, 70), cy + 96,
            "The colony held for 100 days.");
}

void o_youwon_backtomenu::on_press() {
  eng::World& w = world();
  w.audio().stop("snd_menumusic");
  // The picture does not remove itself, so its button takes it away before removing itself and
  // changing room.
  w.each<o_winbkg>([](o_winbkg& p) { p.destroy(); });
  destroy();
  w.goto_room(kMainMenuRoom);
}

void o_youwon_backtomenu::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  d.sprite(sprite_index(), image_index, x - v.x, y - v.y);
  button_word(d, x - v.x + 14, y - v.y, "MENU");
}

// --- defeat ---

void o_youloseframe::on_create() { world().audio().play("snd_menumusic"); }

void o_youloseframe::on_draw(eng::Draw& d) {
  draw_self(d);
  end_words(d, x, y + 2, "GAME OVER", eng::make_colour_rgb(230, 70, 60), y + 88,
            "No soldier and no citizen is left to hold the colony.");
}

void o_youlose_backtomenu::on_create() {
  image_index = 0;
  image_speed = 0;
  world().audio().stop_all();
}

void o_youlose_backtomenu::on_release() {
  eng::World& w = world();
  // The frame played this track once; for the menu it is started as a loop.
  w.audio().loop("snd_menumusic");
  w.goto_room(kMainMenuRoom);
}

void o_youlose_backtomenu::on_draw(eng::Draw& d) {
  draw_self(d);
  button_word(d, x + 14, y, "MAIN MENU");
}

void register_victory_defeat() {
  using eng::Kinds;
  // The button's depth is one lower than the picture's, so it is drawn in front. The defeat pair
  // below follows the same rule with 0 and -1, which leaves the creation order in the room free to
  // settle the sound.
  Kinds::add<o_winbkg>("o_winbkg", {.sprite = "s_winbkg", .depth = -900});
  Kinds::add<o_youwon_backtomenu>("o_youwon_backtomenu",
                                  {.sprite = "s_youwon_backtomenu", .depth = -901});
  Kinds::add<o_youloseframe>("o_youloseframe", {.sprite = "s_youloseframe", .depth = 0});
  Kinds::add<o_youlose_backtomenu>("o_youlose_backtomenu",
                                   {.sprite = "s_youlose_backtomenu", .depth = -1});
  eng::Rooms::add({.name = kGameOverRoom,
                   .background = eng::make_colour_rgb(24, 8, 8),
                   .build = [](eng::World& w) {
                     // The button first: its stop of all sounds must not cut
                     // the frame's music short.
                     w.create<o_youlose_backtomenu>(kLoseButtonX, kLoseButtonY);
                     w.create<o_youloseframe>(kLoseFrameX, kLoseFrameY);
                   }});
}

}  // namespace battle
