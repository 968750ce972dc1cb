#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The command panel that COMMAND opens: it makes its eight order buttons on
// its first frame, lights the button of the squad's current command, turns a
// press on a command button into the squad's command, and goes, with its
// buttons, one frame after COMMAND has marked it closed. It draws itself and
// every button on the screen layer.
class object_comp_ord_frame : public eng::Instance {
 public:
  static constexpr double kViewX = 680, kViewY = 220;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 private:
  void press(eng::Instance& button);
};

// An order button: placed and drawn by the panel. Frame 1 lit (the current
// command, or pressed), 0 idle; the move buttons are drawn greyed (frame 2)
// under every command but stay and attack.
class o_orderbutton : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
};

class o_protectcolony : public o_orderbutton {};
class o_stayidle : public o_orderbutton {};
class o_followme : public o_orderbutton {};
class o_stayandattack : public o_orderbutton {};

// Free attack is not in this version: every press offers the popup that
// says so, and it never lights.
class o_attackatwill : public o_orderbutton {
 public:
  void on_step() override;
};

// While a finger is on it, every soldier takes the selected soldier's weapon
// once a frame and the popup says so afresh.
class o_chngweap : public o_orderbutton {
 public:
  void on_step() override;
  void on_alarm(int timer) override;
};

// Held down, the squad walks up (front) or down (back) the screen under
// stay and attack; lit while a finger is on it and zombies are about.
class o_movefront : public o_orderbutton {
 public:
  void on_step() override;
};
class o_moveback : public o_orderbutton {
 public:
  void on_step() override;
};

void register_command_panel();
// The panel's and the buttons' pictures (art_command.cpp).
void register_command_art();

}  // namespace battle
