/*
 * Prepares everything a world needs: the subsystems register their kinds once per process, front
 * end first, and each new world then receives its own battle globals.
 */
#include "app/game/game.h"

#include "battle/register.h"
#include "battle/rules/globals.h"
#include "frontend/register.h"
#include "inventory/register.h"
#include "items/register.h"
#include "save/register.h"
#include "slots/register.h"
#include "store/register.h"

namespace game {

void register_game() {
  // A static local is initialised once, on the first call, so later worlds reuse the filled
  // tables.
  static const bool done = [] {
    frontend::register_kinds();
    battle::register_kinds();
    inventory::register_kinds();
    items::register_kinds();
    store::register_kinds();
    slots::register_kinds();
    save::register_kinds();
    return true;
  }();
  (void)done;
}

std::unique_ptr<eng::World> make_world() {
  register_game();
  auto world = std::make_unique<eng::World>();
  world->set_globals(std::make_unique<battle::Globals>());
  return world;
}

}  // namespace game
