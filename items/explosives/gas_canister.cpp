// The gas canister takes four bullet hits, one a frame, leaking once
// damaged; then, or at once when a blast reaches it, it flares up into a gas
// flash that blows 30 frames later.

#include "battle/effects/ambient_smoke.h"
#include "battle/effects/blast_effects.h"
#include "battle/effects/effects.h"
#include "battle/squad/projectiles.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "items/common/install_effects.h"
#include "items/explosives/chain.h"
#include "items/explosives/explosives.h"
#include "items/explosives/standard_explosion.h"

namespace items {
namespace {

constexpr int kLeakAlarm = 0, kHitAlarm = 1;
constexpr int kLeakPeriod = 50;
constexpr int kWireDelay = 10;
constexpr int kFlashFuse = 30;
constexpr double kSmokeAhead = 32;

// The first bullet of `Bullet` on the canister counts, if no hit is counting.
template <class Bullet>
void take_hit(object_it_gas& gas) {
  if (!gas.alarm[kHitAlarm].idle()) return;
  if (Bullet* b = gas.world().overlapping<Bullet>(gas)) {
    gas.alarm[kHitAlarm] = 1;
    b->destroy();
  }
}

}  // namespace

void object_it_gas::on_step() {
  PlacedItem::on_step();
  if (!alive() || !armed()) return;
  take_hit<battle::o_assaultbullet>(*this);
  take_hit<battle::o_shotbullet>(*this);
  take_hit<battle::o_sniperbullet>(*this);
  take_hit<battle::o_hgunbullet>(*this);
  if (alarm[kHitAlarm].idle() && in_blast_area(*this)) {
    life = 0;
    alarm[kHitAlarm] = 1;
  }
  if (life < 4) alarm[kLeakAlarm].arm_if_idle(1);
}

void object_it_gas::ignite() {
  if (!armed() || life == 0) return;
  life = 0;
  alarm[kHitAlarm].arm_if_idle(kWireDelay);
}

void object_it_gas::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kHitAlarm) {
    life -= 1;
    if (life >= 1) {
      image_index = 4 - life;
      return;
    }
    clear_options_if_marked(*this);
    world().change<o_gasflash>(*this, true);
  } else if (timer == kLeakAlarm) {
    dust_puff(*this, eng::c_white);
    alarm[kLeakAlarm] = kLeakPeriod;
    // The inventory puts the marker back next frame, without options now.
    clear_options_if_marked(*this);
  }
}

void o_gasflash::on_create() {
  image_index = 0;
  image_speed = 1;
  alarm[0] = kFlashFuse;
}

void o_gasflash::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  w.audio().play("snd_mineexplosion");
  mine_blast_area(*this);
  w.effects().create(eng::EffectKind::kSmokeUp, x + eng::lengthdir_x(kSmokeAhead, image_angle),
                     y + eng::lengthdir_y(kSmokeAhead, image_angle), eng::EffectSize::kLarge,
                     eng::c_black);
  w.create<battle::o_fire_explo_eff01>(x, y);
  w.create<battle::o_env_smoke01>(x, y);
  destroy();
}

}  // namespace items
