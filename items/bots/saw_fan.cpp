// The saw fan: spun by the rules table once placed. Every frame in which a
// zombie touches it costs it one life, a frame later, and throws out a
// cutting area that blasts the zombies in it; at no life left it breaks.

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/bots/bots.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr double kAnimation = 0.1;

}  // namespace

void o_it_sawfan::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  image_speed = kAnimation;
}

void o_it_sawfan::on_step() {
  PlacedItem::on_step();
  if (!alive()) return;
  eng::World& w = world();
  if (placed == 1 && w.overlapping<battle::o_z01_idle>(*this)) alarm[kCutTimer] = 1;
  if (life <= 0) {
    w.create<battle::o_smoke01>(x, y);
    w.create<battle::o_msprk01>(x, y);
    leave_scorch(*this);
    w.audio().play("snd_sniperfire");
    close_options_on(*this);
    destroy();
  }
}

void o_it_sawfan::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer != kCutTimer) return;
  life -= 1;
  world().audio().play("snd_bpress01");
  world().create<battle::o_sawfanradius>(x, y);
}

void o_it_sawfan::install_effect(eng::Instance& self) {
  dust_puff(self);
  self.world().audio().play("snd_sniperfire");
  scr_CreateGear(self);
}

void o_it_sawfan::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
  v("ssp", ssp);
}

}  // namespace items
