#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace frontend {

// The main menu, as far as the game needs it so far: a picture and the start
// button, which starts a new game or continues the saved one in the level.
inline constexpr const char* kMainMenuRoom = "rm_mainmenu";

// Builds the menu on its first step. Its creation removes the day cycle that
// lives on from a game, so each game entered from here starts a fresh one.
class o_mainmenu_control : public eng::Instance {
 public:
  double havefile = 0;   // 1 once the save file has been seen
  double playmusic = 1;  // 0: the menu music is stopped in every step

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

// The picture behind the menu, with the game's title.
class o_mainmenuBKG : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

// The start button: frame 0 new game, 1 new game pressed, 2 continue. A
// release in frame 1 or 2 enters the level, which loads the save file when
// there is one.
class o_menu_start : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw(eng::Draw& d) override;
};

void register_main_menu();

}  // namespace frontend
