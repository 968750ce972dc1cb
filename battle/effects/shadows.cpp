/*
 * Stamps one shadow picture under the figures of the level in a single draw call of one instance.
 * That instance does not draw itself at its own position; its sprite serves only as the stamp.
 */
#include "battle/effects/shadows.h"

#include "battle/day/gate_switch.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/sprites.h"

namespace battle {

void o_surfacecont::on_draw(eng::Draw& d) {
  eng::World& w = world();
  const eng::SpriteId shadow = sprite_index();
  auto under = [&](const eng::Instance& figure) { d.sprite(shadow, 0, figure.x, figure.y); };
  for (const object_sol_idle* s : w.all<object_sol_idle>()) under(*s);
  // The gate switch exists only while a day is being prepared, so its absence means the gates are
  // open and zombies get shadows too.
  if (!w.exists<object_maingateswitch>()) {
    for (const o_z01_idle* z : w.all<o_z01_idle>()) under(*z);
  }
  for (const o_man_idle* m : w.all<o_man_idle>()) under(*m);
}

void register_shadows() {
  eng::Kinds::add<o_surfacecont>("o_surfacecont", {.sprite = "s_shadow", .depth = -10});
}

}  // namespace battle
