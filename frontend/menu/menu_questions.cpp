/*
 * Opens, draws and answers the main menu's two confirmations, one for clearing the save and one
 * for leaving the game. Each is three separate instances, a panel and two buttons, placed from the
 * view's corner, and it counts as open while its panel exists. The restart answers act within the
 * press and remove the three parts themselves. The exit answers go to frame 1 first and act when
 * alarm 0 fires.
 */
#include "frontend/menu/menu_questions.h"

#include "engine/core/kinds.h"
#include "frontend/menu/menu_buttons.h"
#include "save/save_game.h"

namespace frontend {
namespace {

constexpr const char* kTutorialMarker = "QXTutorial.ini";
constexpr int kAnswerDelay = 10;

// The two questions stand one above the other in the right half, so that
// both can be open at once without a button of one lying over the other's.
constexpr double kPanelX = 670, kYesX = 615, kCancelX = 725;
// In both questions the buttons stand 66 below the panel's position: 70 + 66 = 136 and 222 + 66 =
// 288. Moving a panel means moving its buttons by the same amount.
constexpr double kExitPanelY = 70, kExitButtonsY = 136;
constexpr double kRestartPanelY = 222, kRestartButtonsY = 288;

void draw_question(const eng::Instance& panel, eng::Draw& d, std::string_view title,
                   std::string_view detail) {
  d.sprite(panel.sprite_index(), 0, panel.x, panel.y);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(250, 214, 70));
  d.text(panel.x, panel.y - 20, title);
  d.set_font("font_default");
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.text_ext(panel.x, panel.y + 12, detail, 15, 200);
  // Alignment goes back to left and top for whatever is drawn next; font and colour stay as last
  // set.
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

}  // namespace

bool restart_question_open(const eng::World& w) { return w.exists<o_restartask>(); }

bool exit_question_open(const eng::World& w) { return w.exists<o_exitask>(); }

void open_restart_question(eng::World& w) {
  const double vx = w.view().x, vy = w.view().y;
  w.create<o_restartask>(vx + kPanelX, vy + kRestartPanelY);
  w.create<o_RestartAsk_Yes>(vx + kYesX, vy + kRestartButtonsY);
  w.create<o_cancelrestart>(vx + kCancelX, vy + kRestartButtonsY);
}

void open_exit_question(eng::World& w) {
  const double vx = w.view().x, vy = w.view().y;
  w.create<o_exitask>(vx + kPanelX, vy + kExitPanelY);
  w.create<o_yesexit>(vx + kYesX, vy + kExitButtonsY);
  w.create<o_cancelexit>(vx + kCancelX, vy + kExitButtonsY);
}

void o_restartask::on_draw(eng::Draw& d) {
  draw_question(*this, d, "CLEAR THE SAVE?",
                "Deletes the saved game: the next start is a new game.");
}

void o_RestartAsk_Yes::on_press() {
  eng::World& w = world();
  w.audio().play("snd_Wrench");
  const eng::DataDir& files = w.files();
  // The day file belongs to the save file: it goes only with it. Both live
  // in the game's data folder, the one place the game writes.
  if (files.exists(save::kSaveFile)) {
    files.remove(save::kSaveFile);
    files.remove(save::kDayFile);
  }
  // Tested on its own, so the marker goes even when there was no save file to delete.
  if (files.exists(kTutorialMarker)) files.remove(kTutorialMarker);
  // The pressed button is not in this list: its handler is still running, so it destroys itself as
  // the last step.
  remove_all<o_restartask, o_cancelrestart>(w);
  put_in_frame_0<o_menu_restart, o_menu_start>(w);
  w.each<o_menu_start>([](o_menu_start& s) { s.popmade = 0; });
  w.each<o_mainmenu_control>([](o_mainmenu_control& c) { c.havefile = 0; });
  remove_all<o_savefileexists>(w);
  destroy();
}

void o_cancelrestart::on_press() {
  eng::World& w = world();
  w.audio().play("snd_Wrench");
  put_in_frame_0<o_menu_restart>(w);
  remove_all<o_restartask, o_RestartAsk_Yes>(w);
  destroy();
}

void o_exitask::on_draw(eng::Draw& d) {
  draw_question(*this, d, "LEAVE THE GAME?", "The game closes. Your last save stays as it is.");
}

void o_yesexit::on_press() {
  // Frame 1 means the answer has been taken. Further presses are ignored, so they cannot set the
  // alarm back to 10 and put off the exit.
  if (image_index != 0) return;
  image_index = 1;
  alarm[0] = kAnswerDelay;
}

void o_yesexit::on_alarm(int) { world().end_game("exit"); }

void o_cancelexit::on_press() {
  if (image_index != 0) return;
  world().audio().play("snd_placement");
  image_index = 1;
  alarm[0] = kAnswerDelay;
}

// Destroys nothing itself; it only puts the exit button back to frame 0.
void o_cancelexit::on_alarm(int) { put_in_frame_0<o_menu_exitgame>(world()); }

void register_menu_questions() {
  using eng::Kinds;
  Kinds::add<o_restartask>("o_restartask", {.sprite = "s_menu_ask", .depth = -10});
  Kinds::add<o_exitask>("o_exitask", {.sprite = "s_menu_ask", .depth = -10});
  // One step in front of the panels' -10, so the buttons are not hidden where they meet a panel.
  const eng::KindDefaults yes{.sprite = "s_menu_yes_main", .depth = -11};
  const eng::KindDefaults cancel{.sprite = "s_menu_cancel_main", .depth = -11};
  Kinds::add<o_RestartAsk_Yes>("o_RestartAsk_Yes", yes);
  Kinds::add<o_cancelrestart>("o_cancelrestart", cancel);
  Kinds::add<o_yesexit>("o_yesexit", yes);
  Kinds::add<o_cancelexit>("o_cancelexit", cancel);
}

}  // namespace frontend
