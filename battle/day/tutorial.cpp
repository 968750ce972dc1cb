/*
 * Shows the tutorial card and holds the player still until it is dismissed. The controller waits
 * for the day card to go, then creates the close button and sets the walking speed to 0; the
 * button's existence is what keeps it from doing so again. The button follows the view, and its
 * release removes both objects, writes the marker file and lets the player walk.
 */
#include "battle/day/tutorial.h"

#include "battle/day/day_cards.h"
#include "battle/rules/globals.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

// The text is drawn with '#' as the line break.
constexpr std::string_view kText =
    "WELCOME TO THE WAR!.#"
    "#"
    "1) Press INV button #"
    "& Set up Defenses.#"
    "2) Press OPEN GATES#"
    "button when done.#"
    "3) SURIVIVE & KILL for a 100#"
    "days and we will Win!.#"
    "#"
    "Note: Read Manual in the #"
    "Main Menu if you havent already!.  #"
    "#"
    "This is the Art of Zombie Warfare.#"
    "Good Luck !!!";

constexpr double kTextDx = -152, kTextDy = -98;
constexpr double kTextSep = 17, kTextWidth = 500;
constexpr double kPortraitDy = -160, kPortraitScale = 0.8;
// The button is created 200 below the centre, but its first step moves it to kCloseTutorialDy,
// 180.
constexpr double kCloseCreateDy = 200;

}  // namespace

std::string_view tutorial_text() { return kText; }

void o_tutorialController::on_end_step() {
  // Shown from the first frame without the day card: walking freezes while
  // it is up.
  eng::World& w = world();
  if (w.exists<o_dayframe>() || w.exists<o_close_tutorial>()) return;
  w.create<o_close_tutorial>(w.view().x + kViewCentreX, w.view().y + kViewCentreY + kCloseCreateDy);
  globals(w).ply_move_speed = 0;
}

void o_tutorialController::on_draw_gui(eng::Draw& d) {
  if (world().exists<o_dayframe>()) return;
  d.sprite(sprite_index(), 0, kViewCentreX, kViewCentreY);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::c_lime);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  d.text_ext(kViewCentreX + kTextDx, kViewCentreY + kTextDy, kText, kTextSep, kTextWidth);
  d.sprite_ext(eng::Sprites::find("s_drillsargent"), 0, kViewCentreX, kViewCentreY + kPortraitDy,
               kPortraitScale, kPortraitScale, 0, eng::c_white, 1);
}

void o_close_tutorial::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_close_tutorial::on_step() {
  const eng::View& v = world().view();
  move_to(v.x + kViewCentreX, v.y + kViewCentreY + kCloseTutorialDy);
}

void o_close_tutorial::on_release() {
  eng::World& w = world();
  // The controller has to go along with the button: left alone, its next end step would find no
  // button, create a new one and freeze walking again.
  w.each<o_tutorialController>([](o_tutorialController& t) { t.destroy(); });
  w.each<o_close_tutorial>([](o_close_tutorial& c) { c.destroy(); });
  // A fresh marker: only its existence is ever tested. The write replaces
  // the file atomically, so nothing else has to go first.
  eng::Ini marker;
  marker.write_real("Tutclose", "Answer", 1);
  marker.save(w.files().path(kTutorialMarkerFile));
  // A fixed value, not the speed from before the freeze, which is not kept here.
  globals(w).ply_move_speed = 6;
}

void o_close_tutorial::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  // Turns the world position back into view coordinates for the GUI: a button at the view's y plus
  // the centre plus 180 is drawn at the centre plus 180, however far the view has scrolled.
  const double bx = x - v.x, by = y - v.y;
  d.sprite(sprite_index(), 0, bx, by);
  d.set_font("font_Acme");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(bx, by, "GOT IT");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void register_tutorial() {
  eng::Kinds::add<o_tutorialController>("o_tutorialController",
                                        {.sprite = "s_Tutorial_Frame", .depth = -980});
  eng::Kinds::add<o_close_tutorial>("o_close_tutorial",
                                    {.sprite = "s_close_tutorial", .depth = -981});
}

}  // namespace battle
