#pragma once

#include "engine/core/instance.h"

namespace battle {

// The level controller: starts a new game's squad when no save file exists
// and keeps the soldier switch on the HUD.
class object_UIcontroller : public eng::Instance {
 public:
  double gui_lock = 1;  // 1 while the HUD layout is locked
  double obutts = 0;    // 1 once the HUD is built

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

// Soldier 1 of a new game stands at the spawn marker, soldier 2 this far off.
inline constexpr double kSecondSoldierDx = -100, kSecondSoldierDy = 70;

// Sets the new-game kit on a soldier: every count, cash and life.
class object_sol_idle;
void give_new_game_kit(object_sol_idle& s);

void register_level_controller();

}  // namespace battle
