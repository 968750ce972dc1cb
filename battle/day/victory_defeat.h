#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The room the level goes to when the colony falls, and the main menu that
// both end screens lead back to. Neither screen touches the save file, so the
// menu then offers to continue from the last save.
inline constexpr const char* kGameOverRoom = "rm_GameOver";
inline constexpr const char* kMainMenuRoom = "rm_mainmenu";

// The victory picture over the deactivated level, and its button.
class o_winbkg : public eng::Instance {
 public:
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class o_youwon_backtomenu : public eng::Instance {
 public:
  void on_press() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The game-over room's lose frame (it plays the menu music once) and its
// button back to the main menu.
class o_youloseframe : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw& d) override;
};
class o_youlose_backtomenu : public eng::Instance {
 public:
  void on_create() override;
  void on_release() override;
  void on_draw(eng::Draw& d) override;
};

void register_victory_defeat();

}  // namespace battle
