#include "frontend/pause_menu.h"

#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/art_hud.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace frontend {

void MenuPart::on_create() {
  image_index = 0;
  image_speed = 0;
}

void MenuPart::on_draw_gui(eng::Draw& d) {
  // The view stands still while the level is stopped.
  const double vx = x - world().view().x, vy = y - world().view().y;
  d.sprite_ext(sprite_index(), image_index, vx, vy, image_xscale, image_yscale, 0, image_blend,
               image_alpha);
  if (const std::string_view text = caption(); !text.empty()) {
    battle::art::hud_caption(d, vx, vy, text, image_index == 1);
  }
}

void object_menu_frame::on_draw_gui(eng::Draw& d) {
  d.set_colour(eng::c_black);
  d.set_alpha(0.55);
  d.rectangle(0, 0, eng::kViewWidth, eng::kViewHeight, false);
  d.set_alpha(1);
  MenuPart::on_draw_gui(d);
  const double vx = x - world().view().x, vy = y - world().view().y;
  d.set_font("font_Acme");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(vx, vy - 176, "PAUSED");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void o_AddRankingButton::on_create() {
  MenuPart::on_create();
  const battle::o_daysystem* days = world().first<battle::o_daysystem>();
  player_score = days ? days->day : 0;
}

void o_AddRankingButton::fields(eng::FieldVisitor& v) {
  MenuPart::fields(v);
  v("player_score", player_score);
}

void o_menu_close::on_release() {
  eng::World& w = world();
  if (!w.exists<object_menu_frame>()) return;
  w.activate_all();
  // The ambient zombie sounds were stopped with the rest; they belong to the
  // fight phase only.
  if (!w.exists<battle::object_maingateswitch>()) {
    if (battle::o_zcontroller* z = w.first<battle::o_zcontroller>()) z->alarm[0] = 1;
  }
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
  const eng::KindDefaults button{.sprite = "s_menu_button", .depth = -2001};
  Kinds::add<object_menuquit>("object_menuquit", button);
  Kinds::add<o_dontsavequit>("o_dontsavequit", button);
  Kinds::add<o_gui_map_btn>("o_gui_map_btn", button);
  Kinds::add<o_store_map_btn>("o_store_map_btn", button);
  const eng::KindDefaults ranking{.sprite = "s_menu_ranking", .depth = -2001};
  Kinds::add<o_AddRankingButton>("o_AddRankingButton", ranking);
  Kinds::add<o_ChecktRanks>("o_ChecktRanks", ranking);
  Kinds::add<o_menu_close>("o_menu_close", {.sprite = "s_menu_close", .depth = -2001});
}

}  // namespace frontend
