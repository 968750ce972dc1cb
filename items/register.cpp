/*
 * Gathers the registration calls of the item groups into one function, kinds first, then art and
 * sounds.
 */
#include "items/register.h"

#include "items/barriers/barriers.h"
#include "items/bots/bots.h"
#include "items/common/art_common.h"
#include "items/common/install_effects.h"
#include "items/common/sounds_items.h"
#include "items/explosives/explosives.h"
#include "items/explosives/thrown_bombs.h"
#include "items/gates/gates.h"
#include "items/mines/mines.h"
#include "items/recruit/recruit_ticket.h"
#include "items/supplies/supplies.h"
#include "items/turrets/turrets.h"

namespace items {

void register_kinds() {
  register_install_effects();
  register_mines();
  register_barriers();
  register_gates();
  register_turrets();
  register_explosives();
  register_thrown_bombs();
  register_bots();
  register_supplies();
  register_recruit_ticket();

  // Kinds registered above name their sprites by text before the art exists: o_SoldierRecTicket
  // names s_SoldierRecTicket, which register_recruit_art adds only here. Both halves must have run
  // before items are drawn.
  register_common_art();
  register_mine_art();
  register_barrier_art();
  register_gate_art();
  register_explosive_art();
  register_explosive_control_art();
  register_bot_art();
  register_supply_art();
  register_recruit_art();
  register_item_sounds();
  register_mine_sounds();
}

}  // namespace items
