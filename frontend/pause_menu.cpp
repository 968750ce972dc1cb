/*
 * Builds the pause menu as a set of instances laid over a stopped level, and takes it down again.
 * Registration paints the sprites, adds the kinds and hands open_pause_menu to the battle side's
 * outer services, so that code there can open the menu through the hook. Opening creates the
 * ranking button, deactivates the world and then places the other parts at view coordinates;
 * releasing the close button wakes the level and destroys the parts. The parts hold a still frame
 * and draw on the screen layer, which works because the view does not move meanwhile.
 */
#include "frontend/pause_menu.h"

#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/art_hud.h"
#include "battle/rules/outer_services.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace frontend {

namespace {

// The frame of a part is a state, not an animation: speed 0 keeps a two-frame button from cycling
// between its plain and its lit plate.
void still_frame(eng::Instance& part) {
  part.image_index = 0;
  part.image_speed = 0;
}

// Drawn where it was created: the view stands still while the level is stopped.
void draw_part(const eng::Instance& part, eng::Draw& d, std::string_view caption) {
  // Turns the world position back into a screen position: with the view at (1000, 600), a part
  // created at (1392, 730) is drawn at (392, 130).
  const double vx = part.x - part.world().view().x, vy = part.y - part.world().view().y;
  d.sprite_ext(part.sprite_index(), part.image_index, vx, vy, part.image_xscale, part.image_yscale,
               0, part.image_blend, part.image_alpha);
  // Frame 1 is the lit plate of a menu button, so the caption is told of it as well. An empty
  // caption leaves the picture alone, as the backdrop needs.
  if (!caption.empty()) battle::art::hud_caption(d, vx, vy, caption, part.image_index == 1);
}

template <class Part>
Part* create_on_view(eng::World& w, double vx, double vy) {
  // The reverse of the subtraction in draw_part, so callers can give plain screen positions
  // wherever the view stands.
  return w.create<Part>(w.view().x + vx, w.view().y + vy);
}

}  // namespace

void MenuPart::on_create() { still_frame(*this); }

void MenuPart::on_draw_gui(eng::Draw& d) { draw_part(*this, d, caption()); }

void object_menu_frame::on_create() { still_frame(*this); }

void object_menu_frame::on_draw_gui(eng::Draw& d) {
  d.set_colour(eng::c_black);
  d.set_alpha(0.55);
  d.rectangle(0, 0, eng::kViewWidth, eng::kViewHeight, false);
  // Back to full opacity before the title, which would otherwise be drawn at 0.55 like the
  // dimming.
  d.set_alpha(1);
  draw_part(*this, d, {});
  const double vx = x - world().view().x, vy = y - world().view().y;
  d.set_font("font_Acme");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  // The panel is 400 high with its origin in the middle, so at y 256 its top is at 56; the title
  // is centred at 80, just above the thin line that the sprite has at 100.
  d.text(vx, vy - 176, "PAUSED");
  // The alignment goes back to left and top so that centring does not carry over into later text.
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void o_AddRankingButton::on_create() {
  MenuPart::on_create();
  const battle::o_daysystem* days = world().first<battle::o_daysystem>();
  // Without a day cycle in the room the score is 0.
  player_score = days ? days->day : 0;
}

void o_AddRankingButton::fields(eng::FieldVisitor& v) {
  MenuPart::fields(v);
  v("player_score", player_score);
}

void o_menu_close::on_release() {
  eng::World& w = world();
  // The story page uses this close button too. There no backdrop exists, so the release does
  // nothing here and the page handles its own closing.
  if (!w.exists<object_menu_frame>()) return;
  // Must come before the lookups below: the gate switch and the zombie controller are among the
  // stopped instances, and a gate switch that is still inactive would be taken for a missing one.
  w.activate_all();
  // The ambient zombie sounds were stopped with the rest; they belong to the
  // fight phase only.
  if (!w.exists<battle::object_maingateswitch>()) {
    // A missing gate switch is the sign of the fight phase. The sounds are left to the
    // controller's own alarm, which is set to its shortest wait.
    if (battle::o_zcontroller* z = w.first<battle::o_zcontroller>()) z->alarm[0] = 1;
  }
  // The parts are removed kind by kind, so a part added to open_pause_menu needs its line here or
  // it would stay on the screen over the running level.
  w.each<object_menu_frame>([](eng::Instance& i) { i.destroy(); });
  w.each<object_menuquit>([](eng::Instance& i) { i.destroy(); });
  w.each<o_dontsavequit>([](eng::Instance& i) { i.destroy(); });
  w.each<o_gui_map_btn>([](eng::Instance& i) { i.destroy(); });
  w.each<o_store_map_btn>([](eng::Instance& i) { i.destroy(); });
  w.each<o_AddRankingButton>([](eng::Instance& i) { i.destroy(); });
  w.each<o_ChecktRanks>([](eng::Instance& i) { i.destroy(); });
  destroy();
  w.audio().play("snd_Wrench");
}

// The ranking button comes first, while the day cycle it reads is active;
// then everything stops, the controller itself included, so the key acts
// once, and the rest of the menu is built over the stopped level.
void open_pause_menu(eng::World& w) {
  auto* ranking = create_on_view<o_AddRankingButton>(w, 150, 250);
  ranking->image_xscale -= 0.2;
  // From a scale of 1 this gives 0.8, the same as the second ranking button: 144 by 32 pixels,
  // ending at x 222, left of the panel's edge at 232.
  ranking->image_yscale -= 0.2;
  w.deactivate_all();
  // The button was created before the stop and was stopped with the rest, so it is woken by hand.
  // The parts below are created afterwards and start active.
  w.activate(*ranking);
  auto* ranks = create_on_view<o_ChecktRanks>(w, 150, 300);
  ranks->image_xscale = ranks->image_yscale = 0.8;
  create_on_view<object_menu_frame>(w, 392, 256);
  create_on_view<object_menuquit>(w, 392, 130);
  create_on_view<o_dontsavequit>(w, 392, 190);
  create_on_view<o_gui_map_btn>(w, 392, 250);
  create_on_view<o_store_map_btn>(w, 392, 310);
  auto* close = create_on_view<o_menu_close>(w, 392, 400);
  close->image_xscale = close->image_yscale = 1.2;
}

void register_pause_menu() {
  using battle::art::rgb;
  namespace art = battle::art;
  art::sprite("s_menu_frame", 320, 400, 160, 200, 1, [](eng::Canvas& c, int) {
    art::hud_plate(c, 320, 400, art::kAccentStick, false);
    c.fill_rect(24, 44, 272, 2, rgb(235, 240, 245, 120));
  });
  art::sprite("s_menu_button", 250, 44, 125, 22, 2,
              [](eng::Canvas& c, int f) { art::hud_plate(c, 250, 44, art::kAccentSquad, f == 1); });
  art::sprite("s_menu_close", 160, 40, 80, 20, 1,
              [](eng::Canvas& c, int) { art::hud_plate(c, 160, 40, art::kAccentStore, false); });
  art::sprite("s_menu_ranking", 180, 40, 90, 20, 1,
              [](eng::Canvas& c, int) { art::hud_plate(c, 180, 40, art::kAccentInv, false); });
  using eng::Kinds;
  // In front of everything: the level behind them is stopped and not drawn.
  Kinds::add<object_menu_frame>("object_menu_frame", {.sprite = "s_menu_frame", .depth = -2000});
  // One less than the backdrop's depth, so the buttons lie in front of the panel.
  const eng::KindDefaults button{.sprite = "s_menu_button", .depth = -2001};
  Kinds::add<object_menuquit>("object_menuquit", button);
  Kinds::add<o_dontsavequit>("o_dontsavequit", button);
  Kinds::add<o_gui_map_btn>("o_gui_map_btn", button);
  Kinds::add<o_store_map_btn>("o_store_map_btn", button);
  const eng::KindDefaults ranking{.sprite = "s_menu_ranking", .depth = -2001};
  Kinds::add<o_AddRankingButton>("o_AddRankingButton", ranking);
  Kinds::add<o_ChecktRanks>("o_ChecktRanks", ranking);
  Kinds::add<o_menu_close>("o_menu_close", {.sprite = "s_menu_close", .depth = -2001});
  // Lets the battle code look for its own PauseMenu type and find this backdrop without knowing
  // the class.
  Kinds::bind<battle::PauseMenu, object_menu_frame>();
  battle::outer_services().open_pause_menu = open_pause_menu;
}

}  // namespace frontend
