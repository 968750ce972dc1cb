// The droid bug: a small self-propelled charge that runs at a zombie within
// 200 px in the fight phase and blows up as a mine when one touches it, in
// either phase.

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/bots/bots.h"

namespace items {
namespace {

constexpr double kRange = 200;
constexpr double kContact = 1;
constexpr int kDustPeriod = 5;
constexpr int kBlastLife = 30;

// A zombie within `kContact` px of the bug's outline.
bool zombie_in_contact(eng::World& w, const eng::Instance& bug) {
  for (eng::Instance* z : w.list(eng::KindOf<battle::o_z01_idle>::id)) {
    if (!above(eng::World::distance(bug, *z), kContact)) return true;
  }
  return false;
}

void blow_up(object_item_droidbug& bug) {
  eng::World& w = bug.world();
  close_options_on(bug);
  const double x = bug.x, y = bug.y;
  bug.destroy();
  w.create<battle::o_mineradius>(x, y)->alarm[0] = kBlastLife;
  w.create<battle::o_smoke01>(x, y);
  w.create<battle::o_msprk01>(x, y);
  w.create<battle::o_bigdust01>(x, y);
  w.create<battle::o_bldsplat01>(x, y);
  w.create<battle::o_ranblood01>(x, y);
  w.audio().play("snd_missileexplosion");
}

}  // namespace

void object_item_droidbug::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  if (world().count<object_item_droidbug>() == 1) ensure_control<o_DroidBug_Control>(*this);
}

void object_item_droidbug::on_step() {
  PlacedItem::on_step();
  if (!alive() || placed != 1) return;
  eng::World& w = world();
  battle::o_z01_idle* z = nearest_zombie(w, x, y);
  if (preparing(w)) {
    image_speed = 0;
  } else if (z) {
    const double gap = eng::World::distance(*this, *z);
    if (below(gap, kRange)) {
      image_angle = direction();
      w.step_towards(*this, z->x, z->y, kBotStep);
      image_speed = 1;
      if (alarm[kDustTimer] == -1) alarm[kDustTimer] = kDustPeriod;
    } else if (above(gap, kRange)) {
      image_speed = 0;
    }
  }
  if (zombie_in_contact(w, *this)) blow_up(*this);
}

void object_item_droidbug::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer != kDustTimer) return;
  world().create<battle::o_buls01>(x, y)->image_angle = world().random().real(1, 360);
}

void object_item_droidbug::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("ammo", ammo);
}

// The bugs drive themselves; the control only lives as long as they do.
void o_DroidBug_Control::on_step() {
  if (!world().exists<object_item_droidbug>()) destroy();
}

}  // namespace items
