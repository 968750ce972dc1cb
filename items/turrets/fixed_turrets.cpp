/*
 * Runs the fixed turrets from placement to explosion. On creation a turret loads its rounds from
 * the items control table and makes sure a control of its kind exists. That control calls
 * decide_to_fire, which starts a shot timer and a reload timer; on_alarm turns these into a shot
 * and a cleared firing flag. When the rounds are gone, either shoot starts a countdown to blow_up
 * or the control brings it about. What differs between kinds lies mostly in their rules() table,
 * with overrides for warm-up, flame and installation.
 */
#include "items/turrets/fixed_turrets.h"

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/bots/bot_kit.h"
#include "items/common/depths.h"
#include "items/common/explosion_show.h"
#include "items/common/install_effects.h"
#include "items/turrets/fixed_projectiles.h"
#include "items/turrets/fixed_turret_controls.h"

namespace items {
namespace {

using battle::o_items_control;

constexpr eng::Colour kCyan = 16776960;
constexpr eng::Colour kGreen = 65280;
// Black stands for no flare at all, so a turret cannot be given a black one.
constexpr eng::Colour kNoFlare = eng::c_black;
constexpr int kBlinkFrames = 4;

// Fields not named here keep the defaults of Placement.
constexpr Placement fixed(const char* flag) {
  return Placement{.install_flag = flag, .ring_offset = 50, .blocking = BlockingSet::kNone};
}

}  // namespace

void FixedTurret::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  firing = 0;
  // Without an items control in the world, rounds keeps the value it had before.
  if (const o_items_control* table = world().first<o_items_control>()) {
    rounds = table->*(rules().start);
  }
  eng::World& w = world();
  // The empty list test keeps it to one control per kind, however many turrets are placed.
  if (makes_control() && w.list(rules().control()).empty()) w.create(rules().control(), x, y);
}

void FixedTurret::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  // The field name comes from the rules, so each kind's rounds go under a name of their own, such
  // as LazTurrAmmo for the laser turret.
  v(rules().rounds_field, rounds);
  v("firing", firing);
}

// Set down, it keeps facing the way it was placed.
void FixedTurret::install_effect(eng::Instance& self) {
  PlacedItem::install_effect(self);
  self.set_direction(self.image_angle);
}

// Starts one firing cycle. The flag stays at 1 until the reload timer clears it, and the controls
// leave a turret alone while it is set, so a period of 20 gives at most one shot in 20 ticks of
// the timer.
void FixedTurret::decide_to_fire() {
  firing = 1;
  alarm[kShotTimer] = 1;
  alarm[kReloadTimer] = rules().period;
}

void FixedTurret::on_alarm(int timer) {
  // The base sees each timer first; the cases below add only the turret's own.
  PlacedItem::on_alarm(timer);
  switch (timer) {
    case kShotTimer:
      shoot();
      break;
    case kReloadTimer:
      firing = 0;
      break;
    case kBlowUpTimer:
      blow_up();
      break;
    default:
      break;
  }
}

void FixedTurret::shoot() {
  // The rounds are tested again here because the shot comes from a timer, after the control made
  // its decision.
  if (rounds <= 0) return;
  eng::World& w = world();
  const FixedRules& r = rules();
  const double a = image_angle;
  // The shot starts ahead of the turret's centre along its facing: with 20 ahead and angle 0 it
  // appears at x + 20, y.
  eng::Instance* shot =
      w.create(r.projectile(), x + eng::lengthdir_x(r.ahead, a), y + eng::lengthdir_y(r.ahead, a));
  shot->set_direction(image_angle);
  // The shot flies along the turret's image_angle but is drawn at the turret's direction. They
  // agree because installing sets the direction from the image_angle.
  shot->image_angle = direction();
  // The cast yields null for a projectile that is not a FixedShot, which has no shooter to fill
  // in. The shooter is set after create, so the shot's on_create cannot use it.
  if (auto* own = dynamic_cast<FixedShot*>(shot)) own->shooter = id();
  // Lets a kind alter its shot once heading and shooter are set; the fire turret sets scale, speed
  // and life here.
  dress(*shot);
  if (r.flare != kNoFlare) {
    w.effects().create(eng::EffectKind::kFlare, shot->x, shot->y, eng::EffectSize::kLarge, r.flare);
  }
  w.audio().play("snd_machinegunfire");
  // Each shot moves the sprite on one frame, which lights one more lamp on the turret's back.
  if (r.counts_shots) image_index += 1;
  rounds -= 1;
  // Empty, it counts down to its end; the fire turret waits for a zombie.
  if (r.counts_shots && rounds <= 0 && alarm[kBlowUpTimer] == -1) {
    // Reached only while the countdown is idle, so nothing restarts one that is already running.
    alarm[kBlowUpTimer] = kEmptyDelay;
  }
}

// Shows the explosion and leaves the scorch while the turret still exists, then destroys it. If it
// was the last of its kind, its controls go too instead of waiting for their next step; with
// others left, the control stays to serve them.
void FixedTurret::blow_up() {
  eng::World& w = world();
  explosion_show(*this);
  leave_scorch(*this);
  // Both ids are read before destroy because they come from the turret itself.
  const eng::KindId own = kind();
  const eng::KindId control = rules().control();
  destroy();
  if (w.list(own).empty()) {
    // Walks a copy, since destroying a control changes the list it stands in.
    for (eng::Instance* c : std::vector<eng::Instance*>(w.list(control))) c->destroy();
  }
}

// An empty turret counting down to its end blinks red.
void FixedTurret::on_draw(eng::Draw& d) {
  // Dividing by 4 gives spells of four ticks: 11 to 8 give 2, even, so red; 7 to 4 give 1, so
  // plain; 3 to 0 give 0, red again. The test for -1 is needed because -1 / 4 is 0, which would
  // paint an idle turret red.
  const bool blink = alarm[kBlowUpTimer] != -1 && (alarm[kBlowUpTimer] / kBlinkFrames) % 2 == 0;
  const eng::Colour tint = image_blend;
  if (blink) image_blend = eng::c_red;
  PlacedItem::on_draw(d);
  // The old tint is put back so that the red lasts for this drawing only.
  image_blend = tint;
}

void object_item_miniturrent::on_create() {
  FixedTurret::on_create();
  // Must follow the base call, which sets image_index to 0, the fully warmed-up frame.
  image_index = kColdFrame;
}

bool object_item_miniturrent::makes_control() const {
  // Only a turret that is alone of its kind makes the control; the base then still checks that
  // none exists.
  return world().count<object_item_miniturrent>() == 1;
}

void object_item_miniturrent::install_effect(eng::Instance& self) {
  FixedTurret::install_effect(self);
  // Warming up starts when the turret is set down, not when it is created, and a warm-up already
  // running is not restarted.
  if (alarm[kWarmUpTimer] == -1) alarm[kWarmUpTimer] = kWarmUpStep;
}

// Warms up one frame of its sprite every 15 frames, with a hum each.
void object_item_miniturrent::on_alarm(int timer) {
  if (timer == kWarmUpTimer) {
    // Steps down one frame a time and rearms only after a step: from index 3, three ticks bring it
    // to 0, and a tick that finds it at 0 lets the timer stop.
    if (image_index > 0) {
      image_index -= 1;
      world().audio().play("snd_fusion1");
      alarm[kWarmUpTimer] = kWarmUpStep;
    }
    // The warm-up timer is dealt with here and does not reach the base handlers.
    return;
  }
  FixedTurret::on_alarm(timer);
}

// A tongue of flame twice the size of the stub's little ball, so it reads
// as fire at a glance and licks at what stands before the nozzle.
void object_item_fireturrent::dress(eng::Instance& flame) {
  flame.image_xscale = kFlameScale;
  flame.image_yscale = kFlameScale;
  flame.set_speed(kFlameSpeed);
  // Gives the flame a life only if its own creation has not already started that timer.
  if (flame.alarm[0] == -1) flame.alarm[0] = kFlameLife;
}

// Replaces the shared install effect instead of adding to it, so the direction has to be set from
// the angle here as well.
void object_item_smartturrent::install_effect(eng::Instance& self) {
  eng::World& w = self.world();
  dust_puff(self);
  w.audio().play("snd_smartTurr");
  w.effects().create(eng::EffectKind::kFlare, self.x, self.y, eng::EffectSize::kLarge,
                     eng::c_white);
  scr_CreateGear(self);
  self.set_direction(self.image_angle);
}

const Placement& object_item_miniturrent::placement() const {
  static const Placement p = fixed("deductMiniTurr");
  return p;
}
const Placement& object_item_lazerturrent::placement() const {
  static const Placement p = fixed("deductLazTurr");
  return p;
}
const Placement& object_item_fireturrent::placement() const {
  static const Placement p = fixed("deductFireTurr");
  return p;
}
const Placement& object_item_poisionturrent::placement() const {
  static const Placement p = fixed("deductPoiTurr");
  return p;
}
const Placement& object_item_smartturrent::placement() const {
  static const Placement p = fixed("deductSmartTurr");
  return p;
}

const FixedRules& object_item_miniturrent::rules() const {
  // The values are positional and must keep the order of the FixedRules fields. Projectile and
  // control are held as functions, so their ids are looked up when a shot or control is made, not
  // when this table is built.
  static const FixedRules r{"minTurrAmmo",
                            &o_items_control::miniTurr_StartAmount,
                            500,
                            20,
                            20,
                            kCyan,
                            true,
                            &eng::kind_id<o_miniTurrBullet>,
                            &eng::kind_id<o_miniTurret_Controller>};
  return r;
}
const FixedRules& object_item_lazerturrent::rules() const {
  static const FixedRules r{"LazTurrAmmo",
                            &o_items_control::lazerTurr_StartAmount,
                            500,
                            20,
                            20,
                            kCyan,
                            true,
                            &eng::kind_id<o_LazerTurrBullet>,
                            &eng::kind_id<o_LazerTurrControl>};
  return r;
}
const FixedRules& object_item_fireturrent::rules() const {
  // With shot counting off, an empty fire turret starts no countdown in shoot; its control sets
  // the blow-up timer once a zombie is on the line.
  static const FixedRules r{"FireTurrAmmo",
                            &o_items_control::fireTurr_StartAmount,
                            350,
                            5,
                            20,
                            kNoFlare,
                            false,
                            &eng::kind_id<battle::o_FireTurrBullet>,
                            &eng::kind_id<o_FireTurretControl>};
  return r;
}
const FixedRules& object_item_poisionturrent::rules() const {
  static const FixedRules r{"poiTurrAmmo",
                            &o_items_control::poisionTurr_StartAmount,
                            500,
                            30,
                            20,
                            kGreen,
                            true,
                            &eng::kind_id<o_PoisTurrBull>,
                            &eng::kind_id<o_PoisTurrControl>};
  return r;
}
// Shoots from its own position; its shot makes its own flare.
const FixedRules& object_item_smartturrent::rules() const {
  // Shot counting is off here too: the sprite has a single frame, and the control blows the turret
  // up when it is empty.
  static const FixedRules r{"SmartAmmo",
                            &o_items_control::smartTurr_StartAmount,
                            500,
                            10,
                            0,
                            kNoFlare,
                            false,
                            &eng::kind_id<o_SmartTurrBullet>,
                            &eng::kind_id<o_SmartTurrControl>};
  return r;
}

void register_fixed_turrets() {
  using battle::o_itemscollision;
  using eng::Kinds;
  // The sprite names must match those drawn by register_turret_art.
  Kinds::add<object_item_miniturrent, o_itemscollision>("object_item_miniturrent",
                                                        standing("s_item_miniturrent"));
  Kinds::add<object_item_lazerturrent, o_itemscollision>("object_item_lazerturrent",
                                                         standing("s_item_lazerturrent"));
  Kinds::add<object_item_fireturrent, o_itemscollision>("object_item_fireturrent",
                                                        standing("s_item_fireturrent"));
  Kinds::add<object_item_poisionturrent, o_itemscollision>("object_item_poisionturrent",
                                                           standing("s_item_poisionturrent"));
  Kinds::add<object_item_smartturrent, o_itemscollision>("object_item_smartturrent",
                                                         standing("s_item_smartturrent"));
}

}  // namespace items
