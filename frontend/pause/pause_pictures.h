#pragma once

#include "frontend/pause/menu_part.h"

namespace frontend {

// The two guide pictures of the pause menu, shown over the menu's column
// with their own close button.

// Opens the HUD picture.
class o_gui_map_btn : public MenuPart {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "HUD GUIDE"; }
};

// Opens the store picture.
class o_store_map_btn : public MenuPart {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "STORE GUIDE"; }
};

// The pictures: no behaviour of their own.
class o_gui_map : public MenuPart {
 public:
  void on_draw_gui(eng::Draw& d) override;
};
class o_store_map : public MenuPart {
 public:
  void on_draw_gui(eng::Draw& d) override;
};

// Removes the open picture 2 frames after a release on it.
class o_CloseBtn : public MenuPart {
 public:
  void on_release() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "CLOSE"; }
};

void register_pause_pictures();

}  // namespace frontend
