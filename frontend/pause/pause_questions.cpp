#include "frontend/pause/pause_questions.h"

#include "battle/day/day_system.h"
#include "engine/core/kinds.h"
#include "frontend/pause/pause_menu.h"
#include "save/save_game.h"

namespace frontend {
namespace {

constexpr int kFramesBeforeSave = 10;
constexpr int kFramesBeforeLeaving = 10;

void draw_wording(const eng::Instance& panel, eng::Draw& d, std::string_view title,
                  std::string_view detail) {
  const double vx = panel.x - panel.world().view().x, vy = panel.y - panel.world().view().y;
  d.sprite_ext(panel.sprite_index(), 0, vx, vy, 1, 1, 0, eng::c_white, 1);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kTop);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(250, 214, 70));
  d.text(vx, vy - 46, title);
  d.set_font("font_default");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.text_ext(vx, vy - 16, detail, 16, 180);
  d.set_halign(eng::HAlign::kLeft);
}

void open_question(eng::World& w, eng::KindId panel) {
  w.create(panel, w.view().x + 620, w.view().y + 270);
  create_on_view<o_Yes_Btn>(w, 570, 350);
  create_on_view<o_No_Btn>(w, 670, 350);
}

}  // namespace

void open_save_question(eng::World& w) { open_question(w, eng::KindOf<o_save_menu_conf>::id); }

void open_quit_question(eng::World& w) { open_question(w, eng::KindOf<o_dontsave_conf>::id); }

void close_pause_question(eng::World& w) {
  if (w.exists<o_save_menu_conf>()) {
    w.each<object_menuquit>([](eng::Instance& b) { b.image_index = 0; });
  }
  if (w.exists<o_dontsave_conf>()) {
    w.each<o_dontsavequit>([](eng::Instance& b) { b.image_index = 0; });
  }
  remove_all<o_save_menu_conf, o_dontsave_conf, o_Yes_Btn, o_No_Btn>(w);
}

void o_save_menu_conf::on_draw_gui(eng::Draw& d) {
  draw_wording(*this, d, "SAVE AND QUIT?",
               "Your colony is saved as it stands and you go back to the main menu.");
}

void o_dontsave_conf::on_press() { world().end_game("quit without saving"); }

void o_dontsave_conf::on_draw_gui(eng::Draw& d) {
  draw_wording(*this, d, "QUIT UNSAVED?",
               "The game closes. Whatever happened since the last save is lost.");
}

void o_Yes_Btn::on_press() {
  eng::World& w = world();
  if (w.exists<o_dontsave_conf>()) {
    w.end_game("quit without saving");
    return;
  }
  if (!w.exists<o_save_menu_conf>()) return;
  // The level stays stopped behind the menu through the frames that follow,
  // so nothing in it can change between the press and the save.
  w.audio().stop_all();
  alarm[0] = kFramesBeforeSave;
}

void o_Yes_Btn::on_alarm(int timer) {
  eng::World& w = world();
  if (timer == 0 && alarm[1] < 0) {
    // The save reads the level through lookups, which see only active
    // instances: it is woken for the save alone, within this event.
    with_level_awake(w, [&w] { save::scr_save(w); });
    alarm[1] = kFramesBeforeLeaving;
  } else if (timer == 1) {
    // The day cycle lives on across rooms; it may be stopped, so it is found
    // among every instance rather than by a lookup.
    for (eng::Instance* in : w.instances()) {
      if (in->is<battle::o_daysystem>()) w.destroy(*in);
    }
    w.audio().play("snd_menumusic");
    w.goto_room("rm_mainmenu");
  }
}

void o_No_Btn::on_press() { close_pause_question(world()); }

void register_pause_questions() {
  using eng::Kinds;
  Kinds::add<o_save_menu_conf>("o_save_menu_conf", {.sprite = "s_menu_question", .depth = -2002});
  Kinds::add<o_dontsave_conf>("o_dontsave_conf", {.sprite = "s_menu_question", .depth = -2002});
  Kinds::add<o_Yes_Btn>("o_Yes_Btn", {.sprite = "s_menu_yes", .depth = -2003});
  Kinds::add<o_No_Btn>("o_No_Btn", {.sprite = "s_menu_no", .depth = -2003});
}

}  // namespace frontend
