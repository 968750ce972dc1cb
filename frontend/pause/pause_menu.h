#pragma once

#include <functional>

#include "battle/rules/outer_kinds.h"
#include "frontend/pause/menu_part.h"
#include "frontend/pause/pause_pictures.h"
#include "frontend/pause/pause_questions.h"
#include "frontend/ranking/ranking_buttons.h"

namespace frontend {

// The pause menu over a stopped level. The level controller's back key
// builds it; every instance of the level is deactivated while it is open, so
// nothing in the level moves, bites or counts down until it closes. The
// pause menu is open exactly while its backdrop exists.

// The menu's backdrop. The level finds it through its stand-in.
class object_menu_frame : public battle::PauseMenu {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// Save and quit: asks first (frame 1 while its question is open).
class object_menuquit : public MenuPart {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "SAVE AND QUIT"; }
};

// Quit without saving: asks first (frame 1 while its question is open).
class o_dontsavequit : public MenuPart {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "QUIT WITHOUT SAVING"; }
};

// Closes an open question, or else the menu; the level runs on where it stopped.
class o_menu_close : public MenuPart {
 public:
  void on_release() override;

 private:
  std::string_view caption() const override { return "CLOSE"; }
};

// Whether a question or a picture of the pause menu is open; the menu's
// buttons refuse while one is.
bool pause_question_open(const eng::World& w);
bool pause_picture_open(const eng::World& w);

// Builds the menu over the level, stopping every other instance.
void open_pause_menu(eng::World& w);

// Runs `fn` with the stopped level active again, and stops it again before
// any frame runs: the save of save-and-quit must see the level, which must
// not move meanwhile.
void with_level_awake(eng::World& w, const std::function<void()>& fn);

void register_pause_menu();

}  // namespace frontend
