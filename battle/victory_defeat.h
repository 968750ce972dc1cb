#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The room the level goes to when the colony falls.
inline constexpr const char* kGameOverRoom = "rm_GameOver";

// The victory picture over the deactivated level, and its button.
class o_winbkg : public eng::Instance {
 public:
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class o_youwon_backtomenu : public eng::Instance {
 public:
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

void register_victory_defeat();

}  // namespace battle
