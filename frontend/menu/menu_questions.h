#pragma once

#include "frontend/menu/main_menu.h"

namespace frontend {

// The main menu's two questions, each a panel (its wording is part of its
// picture) with yes at the left below it and cancel at the right, in the
// right half of the view.

// "Clear the saved game?"
class o_restartask : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};
// Deletes the save file with the day file, and the tutorial marker, and
// puts the menu back into its new-game state.
class o_RestartAsk_Yes : public MainMenuButton {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "YES"; }
};
class o_cancelrestart : public MainMenuButton {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "CANCEL"; }
};

// "Leave the game?"
class o_exitask : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};
// Ends the game 10 frames after the press.
class o_yesexit : public MainMenuButton {
 public:
  void on_press() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "YES"; }
};
// Closes the question 10 frames after the press, through the exit button.
class o_cancelexit : public MainMenuButton {
 public:
  void on_press() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "CANCEL"; }
};

bool restart_question_open(const eng::World& w);
bool exit_question_open(const eng::World& w);
void open_restart_question(eng::World& w);
void open_exit_question(eng::World& w);

void register_menu_questions();

}  // namespace frontend
