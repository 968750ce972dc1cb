/*
 * Runs the main menu through instances that share state by their frames and by the controller's
 * fields. The room's builder makes the controller and the story button; the controller makes the
 * backdrop and the remaining buttons in its step. Once it sees the save file it sets havefile,
 * which the start button turns into its continue frame, and from that frame comes the note about
 * the saved game. Pressing a new game clears playmusic, and a release on the start button enters
 * the level. MainMenuButton supplies the idle frame and the caption that the buttons build on.
 */
#include "frontend/menu/main_menu.h"

#include "battle/day/day_system.h"
#include "battle/hud/press_boxes.h"
#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/gfx/sprites.h"
#include "frontend/menu/menu_buttons.h"
#include "frontend/menu/menu_questions.h"
#include "save/save_game.h"

namespace frontend {
namespace {

constexpr const char* kLevelRoom = "rm_level01";
constexpr double kSmallButton = 0.8;
constexpr double kStartX = 470, kStartY = 380;  // right of the centre, low
constexpr double kRestartY = 458;
constexpr double kColumnX = 110;
// With the story button at 230 the column has a step of 70. A plate at scale 0.8 is 48 high, so 22
// stay free between two buttons.
constexpr double kManualY = 300, kAboutY = 370, kExitY = 440;
constexpr double kStoryY = 230;
// The start button reaches 150 from its centre and the note 75 from its own, which leaves a gap of
// 232 - 150 - 75 = 7.
constexpr double kNoteDx = 232;  // from the start button's centre to the note's
constexpr int kNoteHold = 60;
constexpr double kNoteFade = 0.05;

// Takes a place within the view and adds the view's own position, so the button appears at the
// same spot on the screen wherever the view lies.
template <class Button>
void create_small(eng::World& w, double vx, double vy) {
  Button* b = w.create<Button>(w.view().x + vx, w.view().y + vy);
  b->image_xscale = b->image_yscale = kSmallButton;
}

// Puts the alignment back to left and top, so that centring does not carry over into later text.
void text_centred(eng::Draw& d, double x, double y, std::string_view s) {
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(x, y, s);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

}  // namespace

void o_mainmenu_control::on_create() {
  havefile = 0;
  playmusic = 1;
  // Every day cycle goes, also one left deactivated behind the victory
  // screen: lookups do not see it, but reactivating the level (closing the
  // pause menu) would bring it back into the next game.
  eng::World& w = world();
  for (eng::Instance* in : w.instances()) {
    if (in->alive() && in->is<battle::o_daysystem>()) w.destroy(*in);
  }
}

void o_mainmenu_control::on_step() {
  eng::World& w = world();
  // The backdrop doubles as the mark that the menu is built: while it exists nothing is made
  // again. Destroying it alone would lead to a second set of buttons.
  if (!w.exists<o_mainmenuBKG>() && w.room_name() == kMainMenuRoom) {
    const eng::View& v = w.view();
    w.create<o_mainmenuBKG>(v.x + 392, v.y + 256);
    w.create<o_menu_start>(v.x + kStartX, v.y + kStartY);
    create_small<o_menu_restart>(w, kStartX, kRestartY);
    create_small<o_menu_tutorial>(w, kColumnX, kManualY);
    create_small<o_menu_aboutus>(w, kColumnX, kAboutY);
    create_small<o_menu_exitgame>(w, kColumnX, kExitY);
  }
  // The story's drag scroll follows one press box per touch.
  const eng::Finger& f = w.input().finger(0);
  if (f.down && !w.exists<battle::object_pressbox>()) {
    w.create<battle::object_pressbox>(f.x, f.y);
  } else if (!f.down) {
    w.each<battle::object_pressbox>([](eng::Instance& b) { b.destroy(); });
  }
  // This step never sets havefile back to 0, and while it is 1 the file is not looked up again.
  if (havefile == 0 && w.files().exists(save::kSaveFile)) havefile = 1;
  if (playmusic == 0) w.audio().stop("snd_menumusic");
}

void o_mainmenu_control::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("havefile", havefile);
  v("playmusic", playmusic);
}

void o_mainmenuBKG::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_font("font_Acme");
  d.set_colour(eng::make_colour_rgb(240, 200, 70));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  // The backdrop stands at y 256, so the name is placed at 50 and the line under it at 126,
  // between the gold rules at 40 and 150.
  d.text_transformed(x, y - 206, "COLONY", 2.2, 2.2, 0);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(200, 215, 200));
  d.text(x, y - 130, "HOLD THE WALLS FOR 100 DAYS");
  d.set_halign(eng::HAlign::kLeft);
}

void MainMenuButton::on_create() {
  image_index = 0;
  // The frame is the button's state, so it must not advance by itself as an animation would.
  image_speed = 0;
}

void MainMenuButton::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_font("fnt_mainmenu");
  // Dark letters on the yellow pressed plate, white ones on the grey idle plate.
  d.set_colour(image_index == 1 ? eng::make_colour_rgb(20, 28, 24) : eng::c_white);
  d.set_alpha(image_alpha);
  text_centred(d, x, y, caption());
}

void o_menu_start::on_create() {
  MainMenuButton::on_create();
  popmade = 0;
}

void o_menu_start::on_step() {
  eng::World& w = world();
  const o_mainmenu_control* menu = w.first<o_mainmenu_control>();
  const bool have_file = menu && menu->havefile == 1;
  // Set before the note is considered, so the note can appear in the same step. It also overrides
  // frame 1: with a save file the button always ends its step as CONTINUE. popmade keeps the note
  // from returning once it has faded.
  if (have_file) image_index = 2;
  if (!w.exists<o_savefileexists>() && popmade == 0 && image_index == 2) {
    popmade = 1;
    w.create<o_savefileexists>(x + kNoteDx, y);
  }
  // When havefile is no longer 1, CONTINUE falls back to NEW GAME; frame 1 is spared, since a
  // press is under way.
  if (!have_file && image_index != 1) image_index = 0;
}

void o_menu_start::on_press() {
  eng::World& w = world();
  // Frame 2 is refused as well: CONTINUE needs no pressed state and acts on the release alone.
  if (restart_question_open(w) || image_index != 0) return;
  if (o_mainmenu_control* menu = w.first<o_mainmenu_control>()) menu->playmusic = 0;
  image_index = 1;
  put_in_frame_0<o_menu_restart, o_menu_tutorial, o_menu_aboutus, o_menu_exitgame>(w);
}

void o_menu_start::on_release() {
  eng::World& w = world();
  // A release in frame 0 is ignored, for instance after another button took the press over and
  // reset this one.
  if (restart_question_open(w) || (image_index != 1 && image_index != 2)) return;
  // Needed for CONTINUE, whose press leaves playmusic alone, so the controller has not stopped the
  // music.
  w.audio().stop("snd_menumusic");
  w.goto_room(kLevelRoom);
}

void o_menu_start::on_draw(eng::Draw& d) {
  draw_self(d);
  d.sprite(eng::Sprites::find("s_MainMenu_Star"), 0, x, y);
  d.set_font("font_Acme");
  d.set_colour(image_index == 1 ? eng::make_colour_rgb(150, 170, 150) : eng::c_white);
  d.set_alpha(1);
  // Shifted 16 to the right to leave room for the star on the left.
  text_centred(d, x + 16, y, caption());
}

std::string_view o_menu_start::caption() const {
  return image_index == 2 ? "CONTINUE" : "NEW GAME";
}

void o_menu_start::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("popmade", popmade);
}

void o_savefileexists::on_create() {
  image_alpha = 1;
  alarm[0] = kNoteHold;
}

void o_savefileexists::on_alarm(int) {
  image_alpha -= kNoteFade;
  // Sets itself again for the next step: after the hold of 60, each alarm takes 0.05 off, so the
  // fade lasts 20 alarms.
  alarm[0] = 1;
}

void o_savefileexists::on_step() {
  // Repeated subtraction of 0.05 may leave a tiny remainder instead of exactly 0, hence the small
  // tolerance.
  if (image_alpha <= 1e-9) destroy();
}

void o_savefileexists::on_draw(eng::Draw& d) {
  d.sprite_ext(sprite_index(), 0, x, y, 1, 1, 0, eng::c_white, image_alpha);
  d.set_font("font_default");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.set_alpha(image_alpha);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_ext(x, y, "A saved colony is waiting. RESTART clears it.", 15, 130);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void register_main_menu() {
  using eng::Kinds;
  Kinds::add<o_mainmenu_control>("o_mainmenu_control", {.visible = false});
  Kinds::add<o_mainmenuBKG>("o_mainmenuBKG", {.sprite = "s_mainmenuBKG", .depth = 100});
  Kinds::add<o_menu_start>("o_menu_start", {.sprite = "s_menu_start", .depth = 0});
  // The depths set the layers: the backdrop at 100 lies behind, the buttons at 0, and the note at
  // -1 in front of them.
  Kinds::add<o_savefileexists>("o_savefileexists", {.sprite = "s_savefileexists", .depth = -1});
  register_menu_buttons();
  register_menu_questions();
  eng::Rooms::add({.name = kMainMenuRoom,
                   .background = eng::make_colour_rgb(14, 20, 16),
                   .build = [](eng::World& w) {
                     w.create<o_mainmenu_control>(0, 0);
                     // The story button belongs to the room, beside the menu.
                     o_menu_story* story = w.create<o_menu_story>(kColumnX, kStoryY);
                     story->image_xscale = story->image_yscale = kSmallButton;
                   }});
}

}  // namespace frontend
