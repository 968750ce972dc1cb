/*
 * Makes the short effects shown and heard when an item is installed. The gears are instances of
 * their own: once created they turn themselves each step and leave by their alarm, without needing
 * the item again.
 */
#include "items/common/install_effects.h"

#include "battle/effects/effects.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace items {
namespace {

constexpr int kGearLife = 50;
constexpr double kGearTurn = 4;

void make_gear(eng::Instance& self, double dx, double dy, double scale, const char* rotation) {
  o_Gears* g = self.world().create<o_Gears>(self.x + dx, self.y + dy);
  g->image_xscale = scale;
  g->image_yscale = scale;
  g->rotation = rotation;
}

}  // namespace

void o_Gears::on_create() {
  image_index = 0;
  image_speed = 0;
  alarm[0] = kGearLife;
}

void o_Gears::on_step() {
  // Angles grow counter-clockwise, so subtracting turns right. Any other string, including the
  // empty one before the maker sets it, leaves the gear still.
  if (rotation == "Right") image_angle -= kGearTurn;
  if (rotation == "Left") image_angle += kGearTurn;
}

void o_Gears::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void o_Gears::fields(eng::FieldVisitor& v) {
  battle::o_effectclass::fields(v);
  v("rotation", rotation);
}

void dust_puff(eng::Instance& self, eng::Colour tint) {
  self.world().create<battle::o_buls01>(self.x, self.y)->image_blend = tint;
}

void wrench_sound(eng::Instance& self) { self.world().audio().play("snd_Wrench"); }

void scr_CreateGear(eng::Instance& self) {
  // Screen axes, whichever way the item faces.
  make_gear(self, 20, -30, 0.3, "Right");
  // For an item at (100, 100) the gears sit at (120, 70) and (137, 93), since y grows downwards.
  make_gear(self, 37, -7, 0.2, "Left");
}

void register_install_effects() {
  // Lower depths are in front, so -40 draws gears over placed items and ghosts alike.
  eng::Kinds::add<o_Gears, battle::o_effectclass>("o_Gears", {.sprite = "s_Gears", .depth = -40});
}

}  // namespace items
