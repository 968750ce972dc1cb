/*
 * Helpers the bots share: questions about the world, such as the phase or a clear line of fire,
 * and the steps that remove a bot with its effects. They keep no state of their own and work on
 * the instance or world passed in.
 */
#include "items/bots/bot_kit.h"

#include <array>

#include "battle/day/gate_switch.h"
#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/collision_classes.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "items/common/explosion_show.h"
#include "items/common/under_marker.h"

namespace items {

bool preparing(eng::World& w) { return w.exists<battle::object_maingateswitch>(); }

battle::o_z01_idle* nearest_zombie(eng::World& w, double x, double y) {
  return w.nearest<battle::o_z01_idle>(x, y);
}

bool line_clear(eng::World& w, const eng::Instance& self, double tx, double ty) {
  return !w.on_line<battle::o_itemscollision>(self.x, self.y, tx, ty, &self) &&
         !w.on_line<battle::o_wallcoll>(self.x, self.y, tx, ty, &self) &&
         !w.on_line<battle::o_doorcoll>(self.x, self.y, tx, ty, &self);
}

void face(eng::Instance& self, double tx, double ty) {
  const double a = eng::point_direction(self.x, self.y, tx, ty);
  self.set_direction(a);
  // Set apart from the direction because shoot() aims along image_angle.
  self.image_angle = a;
}

void close_options_on(eng::Instance& self) { leave_options_if_marked(self, true); }

void leave_scorch(eng::Instance& self) {
  // Looked up by name at run time, so this code needs no declaration of the decal's class.
  const eng::KindId decal = eng::Kinds::find("o_minedecal");
  if (decal != eng::kNoKind) self.world().create(decal, self.x, self.y);
}

void bot_explosion(eng::Instance& bot) {
  explosion_show(bot);
  leave_scorch(bot);
  close_options_on(bot);
  // Goes last, since the steps before it still use the bot's place and world.
  bot.destroy();
}

}  // namespace items
