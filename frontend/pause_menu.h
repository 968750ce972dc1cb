#pragma once

#include <string_view>

#include "battle/rules/outer_kinds.h"
#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace frontend {

// The pause menu over a stopped level. The level controller's back key
// builds it after deactivating every other instance; the menu's parts are
// then the only instances that run. The pause menu is open exactly while its
// backdrop exists.

// A part of the menu: drawn on the screen layer where it was created.
class MenuPart : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual std::string_view caption() const { return {}; }
};

// The menu's backdrop: the pause menu is open exactly while it exists. The
// level finds it through its stand-in.
class object_menu_frame : public battle::PauseMenu {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class object_menuquit : public MenuPart {
  std::string_view caption() const override { return "SAVE AND QUIT"; }
};
class o_dontsavequit : public MenuPart {
  std::string_view caption() const override { return "QUIT WITHOUT SAVING"; }
};
class o_gui_map_btn : public MenuPart {
  std::string_view caption() const override { return "HUD GUIDE"; }
};
class o_store_map_btn : public MenuPart {
  std::string_view caption() const override { return "STORE GUIDE"; }
};
// Posts the day reached to the online ranking; takes the day when created,
// while the day cycle is still active.
class o_AddRankingButton : public MenuPart {
 public:
  double player_score = 0;

  void on_create() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  std::string_view caption() const override { return "POST MY DAY"; }
};
class o_ChecktRanks : public MenuPart {
  std::string_view caption() const override { return "TOP COLONIES"; }
};
// Closes the menu on a release: the level runs on where it stopped.
class o_menu_close : public MenuPart {
 public:
  void on_release() override;

 private:
  std::string_view caption() const override { return "CLOSE"; }
};

// Builds the menu over the level, stopping every other instance.
void open_pause_menu(eng::World& w);

void register_pause_menu();

}  // namespace frontend
