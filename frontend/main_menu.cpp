/*
 * Puts the menu on screen and turns a click on its button into entering the level room. The room
 * builds just the controller, whose step then creates the picture and the button. These talk
 * through the controller's fields: it sets havefile, the button picks its frame from that, and a
 * press clears playmusic to silence the music. The button keeps its state in image_index, so
 * press, release and label all go by it.
 */
#include "frontend/main_menu.h"

#include "battle/day/day_system.h"
#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "save/save_game.h"

namespace frontend {
namespace {

constexpr const char* kLevelRoom = "rm_level01";
// Offsets from the view's corner to the button's centre: at 300 by 70 pixels it covers 320 to 620
// across and 345 to 415 down.
constexpr double kStartViewX = 470, kStartViewY = 380;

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
  // Only the picture is tested, since the button is created together with it. This keeps later
  // steps from adding a second pair.
  if (!w.exists<o_mainmenuBKG>() && w.room_name() == kMainMenuRoom) {
    const eng::View& v = w.view();
    w.create<o_mainmenuBKG>(v.x + 392, v.y + 256);
    w.create<o_menu_start>(v.x + kStartViewX, v.y + kStartViewY);
  }
  // Once set, havefile stays 1 and the disk is no longer asked.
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
  // With the picture's centre at 256, the title is drawn at 50 and the line below it at 126,
  // between the painted gold bars at 40 and 150.
  d.text_transformed(x, y - 206, "COLONY", 2.2, 2.2, 0);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(200, 215, 200));
  d.text(x, y - 130, "HOLD THE WALLS FOR 100 DAYS");
  d.set_halign(eng::HAlign::kLeft);
}

void o_menu_start::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_menu_start::on_step() {
  const o_mainmenu_control* menu = world().first<o_mainmenu_control>();
  const bool have_file = menu && menu->havefile == 1;
  if (have_file) image_index = 2;
  // Frame 1 is left alone, otherwise a held press would be undone before its release.
  if (!have_file && image_index != 1) image_index = 0;
}

void o_menu_start::on_press() {
  // A press in frame 2 changes nothing here; continuing happens on release, which also stops the
  // music.
  if (image_index != 0) return;
  if (o_mainmenu_control* menu = world().first<o_mainmenu_control>()) menu->playmusic = 0;
  image_index = 1;
}

void o_menu_start::on_release() {
  // A release in frame 0 is ignored, as no press on this button came before it.
  if (image_index != 1 && image_index != 2) return;
  eng::World& w = world();
  w.audio().stop("snd_menumusic");
  w.goto_room(kLevelRoom);
}

void o_menu_start::on_draw(eng::Draw& d) {
  draw_self(d);
  d.set_font("font_Acme");
  d.set_colour(image_index == 1 ? eng::make_colour_rgb(150, 170, 150) : eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  // Moved 16 pixels right to balance the star at the button's left end.
  d.text(x + 16, y, image_index == 2 ? "CONTINUE" : "NEW GAME");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void register_main_menu() {
  using eng::Kinds;
  Kinds::add<o_mainmenu_control>("o_mainmenu_control", {.visible = false});
  Kinds::add<o_mainmenuBKG>("o_mainmenuBKG", {.sprite = "s_mainmenuBKG", .depth = 100});
  Kinds::add<o_menu_start>("o_menu_start", {.sprite = "s_menu_start", .depth = 0});
  eng::Rooms::add({.name = kMainMenuRoom,
                   .background = eng::make_colour_rgb(14, 20, 16),
                   .build = [](eng::World& w) { w.create<o_mainmenu_control>(0, 0); }});
}

}  // namespace frontend
