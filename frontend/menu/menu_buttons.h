#pragma once

#include "frontend/menu/main_menu.h"

namespace frontend {

// The main menu's other buttons. Restart and exit each open a question
// (menu_questions.h); about opens the about room; the manual and the story
// open what their own family builds, and do nothing until it exists.

// Clears the saved game, after a question. Acts only with a save file.
class o_menu_restart : public MainMenuButton {
 public:
  void on_press() override;
  void on_draw(eng::Draw& d) override;  // faint while there is nothing to clear

 private:
  std::string_view caption() const override { return "RESTART"; }
};

// Leaves the game, after a question; the question closes again once this
// button is back in frame 0.
class o_menu_exitgame : public MainMenuButton {
 public:
  void on_press() override;
  void on_step() override;

 private:
  std::string_view caption() const override { return "EXIT"; }
};

// Opens the about room one frame after the press.
class o_menu_aboutus : public MainMenuButton {
 public:
  void on_press() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "ABOUT"; }
};

// Opens the manual's first room one frame after the press.
class o_menu_tutorial : public MainMenuButton {
 public:
  void on_press() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "MANUAL"; }
};

// Opens the story over the menu.
class o_menu_story : public MainMenuButton {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "STORY"; }
};

// The room of the manual's contents, and whether this build has it.
inline constexpr const char* kManualRoom = "rm_Instructions";
bool manual_available();
// Whether the story's backdrop is shown (the restart and exit buttons wait).
bool story_backdrop_shown(const eng::World& w);

void register_menu_buttons();

}  // namespace frontend
