#pragma once

#include "engine/core/instance.h"

namespace battle {

// The level's HUD controller, one in the level room from its start. Every
// frame, in this order: a new game's two soldiers and the select ring (when
// no save file exists), the HUD built once, the soldier switch kept in place,
// the culling of what lies far outside the view, the recruit hints of the
// preparation phase, and the back key (the pause menu, or a hint while the
// day card is up).
class object_UIcontroller : public eng::Instance {
 public:
  double gui_lock = 1;  // 1 while the HUD layout is locked
  double obutts = 0;    // 1 once the HUD is built

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  void start_new_game();
  void build_hud();
  void keep_soldier_switch();
  void cull();           // level_culling.cpp
  void recruit_hints();  // level_recruit_hints.cpp
  void read_back_key();  // level_back_key.cpp
};

// Soldier 1 of a new game stands at the spawn marker, soldier 2 this far off.
inline constexpr double kSecondSoldierDx = -100, kSecondSoldierDy = 70;

// Sets the new-game kit on a soldier: every count, cash and life.
class object_sol_idle;
void give_new_game_kit(object_sol_idle& s);

void register_level_controller();

}  // namespace battle
