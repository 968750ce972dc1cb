/*
 * One call registers the whole turret set: the rotating and fixed turrets, their heads, controls
 * and projectiles, and last the art and sounds that their kinds use by name.
 */
#include "items/turrets/fixed_projectiles.h"
#include "items/turrets/fixed_turret_controls.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/rotating_turrets.h"
#include "items/turrets/turret_heads.h"
#include "items/turrets/turret_projectiles.h"
#include "items/turrets/turrets.h"

namespace items {

void register_turrets() {
  register_rotating_turrets();
  register_turret_heads();
  register_turret_projectiles();
  register_fixed_turrets();
  register_fixed_turret_controls();
  register_fixed_projectiles();
  register_turret_art();
  register_turret_sounds();
}

}  // namespace items
