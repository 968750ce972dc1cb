#include "battle/register.h"

#include "battle/art_hud.h"
#include "battle/art_sets.h"
#include "battle/art_weapons.h"
#include "battle/citizen.h"
#include "battle/collision_classes.h"
#include "battle/combat_effects.h"
#include "battle/day_cards.h"
#include "battle/day_system.h"
#include "battle/effects.h"
#include "battle/gate_switch.h"
#include "battle/green_glows.h"
#include "battle/hud_command.h"
#include "battle/hud_lock.h"
#include "battle/hud_switches.h"
#include "battle/items_control.h"
#include "battle/joysticks.h"
#include "battle/laser_sight.h"
#include "battle/level_controller.h"
#include "battle/level_fixtures.h"
#include "battle/level_room.h"
#include "battle/placed_stubs.h"
#include "battle/popup.h"
#include "battle/press_boxes.h"
#include "battle/projectiles.h"
#include "battle/rewards_room.h"
#include "battle/select_ring.h"
#include "battle/soldier.h"
#include "battle/soldier_control.h"
#include "battle/soldier_death.h"
#include "battle/sounds_battle.h"
#include "battle/sounds_day_flow.h"
#include "battle/sounds_hud.h"
#include "battle/sounds_weapons.h"
#include "battle/tutorial.h"
#include "battle/victory_defeat.h"
#include "battle/zombie.h"
#include "battle/zombie_ai.h"

namespace battle {

void register_kinds() {
  art::register_soldier_art();
  art::register_zombie_art();
  art::register_effect_art();
  art::register_day_art();
  art::register_rewards_art();
  art::register_placed_stub_art();
  art::register_hud_art();
  art::register_soldier_death_art();
  art::register_weapon_art();
  register_battle_sounds();
  register_hud_sounds();
  register_day_flow_sounds();
  register_weapon_sounds();

  register_collision_classes();
  register_level_fixtures();
  register_items_control();
  register_popup();
  register_day_system();
  register_level_controller();
  register_zombie_ai();
  register_press_boxes();
  register_joysticks();
  register_hud_lock();
  register_hud_switches();
  register_hud_command();
  register_soldier();
  register_soldier_control();
  register_soldier_death();
  register_select_ring();
  register_citizens();
  register_zombies();
  register_effects();
  register_combat_effects();
  register_projectiles();
  register_laser_sight();
  register_day_cards();
  register_gate_switch();
  register_green_glows();
  register_tutorial();
  register_placed_stubs();
  register_level_room();
  // After the level, so the level stays the first room of the battle.
  register_victory_defeat();
  register_rewards_room();
}

}  // namespace battle
