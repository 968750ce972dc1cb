/*
 * Fills the engine's tables for the battle by calling the modules' register functions in a fixed
 * order: art, then sounds, then kinds and rooms.
 */
#include "battle/register.h"

#include "battle/art/art_sets.h"
#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/day/green_glows.h"
#include "battle/day/rewards_room.h"
#include "battle/day/sounds_day_flow.h"
#include "battle/day/tutorial.h"
#include "battle/day/victory_defeat.h"
#include "battle/effects/ambient_smoke.h"
#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/effects/effects.h"
#include "battle/effects/shadows.h"
#include "battle/horde/citizen.h"
#include "battle/horde/sounds_battle.h"
#include "battle/horde/zombie.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/art_hud.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_lock.h"
#include "battle/hud/hud_switches.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/hud/sounds_hud.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/level/level_room.h"
#include "battle/rules/collision_classes.h"
#include "battle/rules/items_control.h"
#include "battle/rules/placed_stubs.h"
#include "battle/squad/art_weapons.h"
#include "battle/squad/laser_sight.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_control.h"
#include "battle/squad/soldier_death.h"
#include "battle/squad/sounds_weapons.h"
#include "battle/squad/squad_orders.h"

namespace battle {

// Must finish before the first battle step: mark_solid_when_near gathers the root kinds on its
// first call and keeps that list, so a root kind added later would not count as near.
void register_kinds() {
  art::register_soldier_art();
  art::register_zombie_art();
  art::register_effect_art();
  art::register_day_art();
  art::register_rewards_art();
  // The area sprites carry circle masks as wide as their drawing, so what is seen is what
  // overlaps: s_mineradius has radius 64 and is 128 by 128 with its origin at 64, 64.
  art::register_placed_stub_art();
  art::register_hud_art();
  register_command_art();
  art::register_soldier_death_art();
  art::register_weapon_art();
  register_battle_sounds();
  register_hud_sounds();
  register_day_flow_sounds();
  register_weapon_sounds();

  // These shared parents go in ahead of the walls, soldiers, zombies and citizens that descend
  // from them.
  register_collision_classes();
  register_level_fixtures();
  register_colony_house();
  // Its solid marking finds kinds by name and skips a name that is not registered, so a renamed
  // kind drops out without an error.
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
  register_command_panel();
  register_soldier();
  register_squad();
  register_soldier_control();
  register_soldier_death();
  register_select_ring();
  register_citizens();
  register_zombies();
  register_effects();
  register_combat_effects();
  register_blast_effects();
  register_ambient_smoke();
  register_shadows();
  register_projectiles();
  register_laser_sight();
  register_day_cards();
  register_gate_switch();
  register_green_glows();
  register_tutorial();
  register_placed_stubs();
  // Building a room from its layout throws on an unknown kind, so the kinds a layout names must be
  // registered by the time that room is built.
  register_level_room();
  // After the level, so the level stays the first room of the battle.
  register_victory_defeat();
  register_rewards_room();
}

}  // namespace battle
