/*
 * Builds the pause menu over a stopped level, draws its parts and takes it down again. Opening
 * deactivates the level and then creates the parts. The two quit buttons each open a question and
 * stay on frame 1 while it is up. The close button shuts an open question first, and wakes the
 * level only when no question or picture is left. What is open is not stored in a flag but read
 * from which instances exist.
 */
#include "frontend/pause/pause_menu.h"

#include <unordered_set>

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/art_hud.h"
#include "battle/rules/outer_services.h"
#include "engine/core/kinds.h"
#include "frontend/pause/art_pause.h"

namespace frontend {

void MenuPart::on_create() {
  image_index = 0;
  image_speed = 0;
}

void MenuPart::on_draw_gui(eng::Draw& d) {
  // Positions are kept in room coordinates, while this layer counts from the screen's corner.
  // Taking the view off undoes what create_on_view added.
  const double vx = x - world().view().x, vy = y - world().view().y;
  d.sprite_ext(sprite_index(), image_index, vx, vy, image_xscale, image_yscale, 0, image_blend,
               image_alpha);
  const std::string_view text = caption();
  if (!text.empty()) battle::art::hud_caption(d, vx, vy, text, image_index == 1);
}

void object_menu_frame::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_menu_frame::on_draw_gui(eng::Draw& d) {
  d.set_colour(eng::c_black);
  d.set_alpha(0.55);
  // The veil goes down before the frame and covers the full view, so the menu itself is not
  // darkened.
  d.rectangle(0, 0, eng::kViewWidth, eng::kViewHeight, false);
  d.set_alpha(1);
  const double vx = x - world().view().x, vy = y - world().view().y;
  d.sprite_ext(sprite_index(), 0, vx, vy, 1, 1, 0, eng::c_white, 1);
  d.set_font("font_Acme");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(vx, vy - 176, "PAUSED");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

bool pause_question_open(const eng::World& w) {
  return w.exists<o_save_menu_conf>() || w.exists<o_dontsave_conf>();
}

bool pause_picture_open(const eng::World& w) {
  return w.exists<o_gui_map>() || w.exists<o_store_map>();
}

void object_menuquit::on_press() {
  eng::World& w = world();
  const o_dontsavequit* other = w.first<o_dontsavequit>();
  // The other button may not exist, hence the null test. This button's own frame needs no test,
  // since its open question already refuses the press.
  if ((other && other->image_index == 1) || pause_question_open(w) || pause_picture_open(w)) {
    return;
  }
  image_index = 1;
  open_save_question(w);
  w.audio().play("snd_Wrench");
}

void o_dontsavequit::on_press() {
  eng::World& w = world();
  const object_menuquit* other = w.first<object_menuquit>();
  if ((other && other->image_index == 1) || pause_question_open(w) || pause_picture_open(w)) {
    return;
  }
  image_index = 1;
  open_quit_question(w);
  w.audio().play("snd_Wrench");
}

void o_menu_close::on_release() {
  eng::World& w = world();
  if (!w.exists<object_menu_frame>()) return;
  // One release undoes one layer: with a question open, the first closes the question and a second
  // closes the menu.
  if (pause_question_open(w)) {
    close_pause_question(w);
    w.audio().play("snd_Wrench");
    return;
  }
  if (pause_picture_open(w)) return;
  // Must come before the lookups below, which find only active instances; with the level still
  // stopped, the gate switch would seem to be gone.
  w.activate_all();
  // The ambient zombie sounds were stopped with the rest; they belong to the
  // fight phase only.
  if (!w.exists<battle::object_maingateswitch>()) {
    if (battle::o_zcontroller* z = w.first<battle::o_zcontroller>()) z->alarm[0] = 1;
  }
  // Has to name each kind that open_pause_menu creates, apart from this button, which destroys
  // itself. A kind left out would stay on the screen over the running level.
  remove_all<object_menu_frame, object_menuquit, o_dontsavequit, o_gui_map_btn, o_store_map_btn,
             o_AddRankingButton, o_ChecktRanks>(w);
  destroy();
  w.audio().play("snd_Wrench");
}

// The ranking button comes first, while the day cycle it reads is active;
// then everything stops, the controller itself included, so the back key
// does nothing while the menu is open, and the rest of the menu is built
// over the stopped level.
void open_pause_menu(eng::World& w) {
  auto* ranking = create_on_view<o_AddRankingButton>(w, 150, 250, 0.8);
  w.deactivate_all();
  // The ranking button was stopped with the level and needs waking; the parts created after this
  // point start active.
  w.activate(*ranking);
  create_on_view<o_ChecktRanks>(w, 150, 300, 0.8);
  create_on_view<object_menu_frame>(w, 392, 256);
  create_on_view<object_menuquit>(w, 392, 130);
  create_on_view<o_dontsavequit>(w, 392, 190);
  create_on_view<o_gui_map_btn>(w, 392, 250);
  create_on_view<o_store_map_btn>(w, 392, 310);
  create_on_view<o_menu_close>(w, 392, 400, 1.2);
}

void with_level_awake(eng::World& w, const std::function<void()>& fn) {
  std::unordered_set<const eng::Instance*> awake;
  for (const eng::Instance* in : w.instances()) {
    // Notes what was running before, which with the menu open means the menu's own parts.
    if (in->active()) awake.insert(in);
  }
  w.activate_all();
  fn();
  for (eng::Instance* in : w.instances()) {
    // Whatever is not in the noted set is stopped, including instances that fn created. Menu parts
    // were in the set and stay awake.
    if (!awake.count(in)) w.deactivate(*in);
  }
}

void register_pause_menu() {
  register_pause_art();
  using eng::Kinds;
  // In front of everything: the level behind them is stopped and not drawn.
  Kinds::add<object_menu_frame>("object_menu_frame",
                                {.sprite = "s_menu_frame", .depth = -2000, .takes_presses = true});
  // Depths rise towards the player in steps: frame -2000, buttons -2001, questions -2002 and
  // -2003, guide pictures -2004 and -2005.
  const eng::KindDefaults button{.sprite = "s_menu_button", .depth = -2001};
  Kinds::add<object_menuquit>("object_menuquit", button);
  Kinds::add<o_dontsavequit>("o_dontsavequit", button);
  Kinds::add<o_menu_close>("o_menu_close", {.sprite = "s_menu_close", .depth = -2001});
  Kinds::bind<battle::PauseMenu, object_menu_frame>();
  // The level opens the menu through this hook, so battle code needs no include from the frontend.
  battle::outer_services().open_pause_menu = open_pause_menu;
  register_pause_questions();
  register_pause_pictures();
  register_ranking_buttons();
}

}  // namespace frontend
