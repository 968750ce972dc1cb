#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The COMMAND button of the HUD's bottom row: holds the squad's group command
// and opens the command panel by the HUD press protocol (timer 0 opens, timer
// 1 closes); it and the inventory close each other. Its frame is its look:
// 1 while the panel is open. The command is not saved: every entry into the
// level starts with stay and attack.
class object_compcontrol : public eng::Instance {
 public:
  static constexpr double kViewX = 620, kViewY = 496;
  // Group commands.
  static constexpr double kFollowMe = 1, kStayAndAttack = 4, kStayIdle = 5, kProtectColony = 7;

  double command = kStayAndAttack;
  double compcont_pressed = 0;  // 1 while the command panel is open
  double pboxpress = 0;         // the press protocol's state, 0 to 3

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

void register_hud_command();

}  // namespace battle
