#pragma once

#include "frontend/pause/menu_part.h"

namespace frontend {

// The two questions of the pause menu: a panel (its wording is part of its
// picture) with Yes and No below it. At most one is open at a time.

// "Save and quit?": a picture only.
class o_save_menu_conf : public MenuPart {
 public:
  void on_draw_gui(eng::Draw& d) override;
};

// "Quit without saving?": a press on the panel itself ends the game, as its
// Yes does. Its touch area leaves Yes and No below it out.
class o_dontsave_conf : public MenuPart {
 public:
  void on_press() override;
  void on_draw_gui(eng::Draw& d) override;
};

// Yes. For the save question: 10 frames, then the save, then 10 more frames
// and the main menu; a further press within the first 10 starts them again.
// For the quit question: the game ends at once.
class o_Yes_Btn : public MenuPart {
 public:
  void on_press() override;
  void on_alarm(int timer) override;

 private:
  std::string_view caption() const override { return "YES"; }
};

// No: closes the question; nothing else happens.
class o_No_Btn : public MenuPart {
 public:
  void on_press() override;

 private:
  std::string_view caption() const override { return "NO"; }
};

// Opens a question over the menu with its Yes and No.
void open_save_question(eng::World& w);
void open_quit_question(eng::World& w);

// Closes whichever question is open: the panel, Yes and No go, and the menu
// button that asked it shows frame 0 again.
void close_pause_question(eng::World& w);

void register_pause_questions();

}  // namespace frontend
