#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "frontend/menu_kit.h"

namespace frontend {

// The main menu: the hub from which a game is started or continued, the
// saved game cleared, the game left, and the about room, the manual and the
// story opened. The menu is built afresh on every entry.
inline constexpr const char* kMainMenuRoom = "rm_mainmenu";

// Builds the menu on its first step, keeps the story's press box and notices
// the save file. Its creation removes the day cycle that lives on from a
// game, so each game entered from here starts a fresh one.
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

// A button of the main menu: its state is its frame (0 idle, 1 pressed), a
// caption over its picture.
class MainMenuButton : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw& d) override;

 protected:
  virtual std::string_view caption() const = 0;
};

// The start button: frame 0 new game, 1 new game pressed, 2 continue. A
// release in frame 1 or 2 enters the level, which loads the save file when
// there is one.
class o_menu_start : public MainMenuButton {
 public:
  double popmade = 0;  // 1 once the save-exists note was made this visit

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  std::string_view caption() const override;
};

// The note beside CONTINUE that a saved game exists; it fades after 2 seconds.
class o_savefileexists : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void on_draw(eng::Draw& d) override;
};

// The first instance's frame of a kind, or -1 when there is none.
template <class Kind>
double frame_of(const eng::World& w) {
  const Kind* k = w.first<Kind>();
  return k ? k->image_index : -1;
}

void register_main_menu();

}  // namespace frontend
