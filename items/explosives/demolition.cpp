// The demolition set: a detonator pressed up to ten times, wires along
// which fire runs one wire a frame, sticks that blow when fire or a blast
// reaches them, and gunpowder that lights what it touches for 30 frames.

#include "battle/day/day_cards.h"
#include "battle/effects/combat_effects.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/select_ring.h"
#include "engine/core/world.h"
#include "items/common/install_effects.h"
#include "items/explosives/chain.h"
#include "items/explosives/explosives.h"
#include "items/explosives/standard_explosion.h"

namespace items {
namespace {

constexpr int kDetonateAlarm = 0, kWireCheckAlarm = 1, kWindowAlarm = 7;
// Frames from a press until its wire checks stop and its wear or blast is decided.
constexpr int kWindow = 10;
constexpr double kCircleTurn = 3;

constexpr int kWireBurnAlarm = 0, kWireOutAlarm = 1;
constexpr int kWireBurnsOut = 5;
constexpr int kWireRegrows = 40;

// A caught heap glows for 10 frames before it lights anything, then lights its neighbours for 30
// more.
constexpr int kPowderCatchAlarm = 0, kPowderBurnAlarm = 2, kPowderEndAlarm = 3;
constexpr int kPowderGlow = 10, kPowderBurns = 30;
constexpr double kPowderBurningFrame = 2;

bool inventory_open(eng::World& w) {
  const battle::InvButton* inv = w.first<battle::InvButton>();
  return inv && inv->inv_clicked == 1;
}

}  // namespace

// --- detonator ---

void object_it_DemoDetonator::touch_step(eng::Instance& self) {
  // The old value has to be read before the base step changes it: only the change from 0 to 1
  // makes a circle, so a ring that stays on the detonator doesn't bring back a circle that has
  // gone.
  const double before = touched;
  Placeable::touch_step(self);
  eng::World& w = world();
  if (before == 0 && touched == 1 && !inventory_open(w) && !w.exists<o_DetonatorCircle>()) {
    w.create<o_DetonatorCircle>(x, y);
  }
}

bool object_it_DemoDetonator::wants_press() const {
  eng::World& w = world();
  return armed() && !screen_refuses(w) && w.overlapping<o_DetonatorCircle>(*this);
}

void object_it_DemoDetonator::on_press() {
  if (!wants_press()) return;
  alarm[kWireCheckAlarm].arm_if_idle(1);
  image_index = 1;
  // The press is paid for at once, but the worn frame or the final blast waits for the window to
  // end.
  life -= 1;
  alarm[kWindowAlarm].arm_if_idle(kWindow);
}

void object_it_DemoDetonator::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  eng::World& w = world();
  if (timer == kWireCheckAlarm) {
    object_it_DemoWire* wire = w.overlapping<object_it_DemoWire>(*this);
    if (!wire) return;  // nothing under it: the check stops
    // A wire that is loose or already has its fuse running is left alone, but the check still
    // repeats, so one that becomes connected within the window is lit too.
    if (wire->image_index == object_it_DemoWire::kConnected && wire->alarm[kWireBurnAlarm].idle()) {
      wire->light();
    }
    alarm[kWireCheckAlarm] = 1;
  } else if (timer == kWindowAlarm) {
    if (image_index == 1) {
      // The check re-arms itself as long as a wire lies under the detonator, so it has to be
      // stopped here.
      alarm[kWireCheckAlarm] = -1;
      alarm[kDetonateAlarm] = 1;
    }
  } else if (timer == kDetonateAlarm) {
    clear_options_if_marked(*this);
    if (life >= 1) {
      // Leaves the pushed frame 1 for one that shows the wear: 9 presses left give frame 2, and 1
      // left gives frame 10. At 0 the code goes on to the blast instead.
      image_index = 11 - life;
      return;
    }
    dust_puff(*this);
    w.audio().play("snd_mineexplosion");
    mine_blast_area(*this);
    w.each<o_DetonatorCircle>([](o_DetonatorCircle& c) { c.destroy(); });
    destroy();
  }
}

void o_DetonatorCircle::on_step() {
  eng::World& w = world();
  image_angle += kCircleTurn;
  // With a touch marker up, the circle follows it as long as a detonator lies at that point. With
  // none, it lasts only while the select ring overlaps it.
  if (const eng::Instance* marker = battle::first_named(w, "o_touchitem")) {
    if (w.at_point<object_it_DemoDetonator>(marker->x, marker->y)) {
      move_to(marker->x, marker->y);
    } else {
      destroy();
    }
  } else if (!w.overlapping<battle::object_selectring>(*this)) {
    destroy();
  }
}

// --- wire ---

// Burning things light their neighbours every frame: one already lit, even
// one due to burn this very frame, goes on as it was.
void object_it_DemoWire::light() {
  // Ghosts don't burn. Whether the wire is connected isn't asked here; the detonator tests that
  // itself before it calls.
  if (!armed()) return;
  image_index = kBurning;
  alarm[kWireBurnAlarm].arm_if_idle(1);
}

void object_it_DemoWire::on_step() {
  PlacedItem::on_step();
  // The shared step can remove the instance, as it does with a dropped ghost.
  if (!alive()) return;
  // The day's end puts out the fire; a wire already burnt through still
  // burns out on its own timer.
  if (world().exists<battle::o_dayendcont>() && image_index != kLoose) {
    image_index = kConnected;
    alarm[kWireBurnAlarm] = -1;
  }
}

void object_it_DemoWire::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  eng::World& w = world();
  if (timer == kWireOutAlarm) {
    burn_out();
    return;
  }
  if (timer != kWireBurnAlarm) return;
  // The other items are lit before the wires, because passing the fire on destroys this wire and
  // ends the handler.
  for (object_it_gas* g : w.all_overlapping<object_it_gas>(*this)) g->ignite();
  for (object_it_FireRocket* r : w.all_overlapping<object_it_FireRocket>(*this)) r->light();
  for (object_it_DemoStick* s : w.all_overlapping<object_it_DemoStick>(*this)) s->set_off();
  for (object_it_ExpShooter* s : w.all_overlapping<object_it_ExpShooter>(*this)) s->light();
  for (object_it_GunPowder* p : w.all_overlapping<object_it_GunPowder>(*this)) p->catch_fire();
  // The fire runs on along one wire only, and this one is spent.
  for (object_it_DemoWire* next : w.all_overlapping<object_it_DemoWire>(*this)) {
    // Ghosts and wires whose fuse is already running are passed over, so the fire moves only to a
    // fresh wire.
    if (!next->armed() || !next->alarm[kWireBurnAlarm].idle()) continue;
    next->light();
    burn_out();
    return;
  }
  // With no wire to run to, this one burns on and lights its neighbours again each frame. The
  // burn-out alarm is armed only if idle, so these repeats don't push back its end, 5 frames after
  // the first.
  alarm[kWireBurnAlarm] = 1;
  alarm[kWireOutAlarm].arm_if_idle(kWireBurnsOut);
}

void object_it_DemoWire::burn_out() {
  eng::World& w = world();
  dust_puff(*this);
  // The burnt wire carries the angle along with the place, so that the wire growing back from it
  // lies as this one did.
  const double angle = image_angle;
  eng::Instance* used = w.create<o_Used_DemoWire>(x, y);
  used->image_angle = angle;
  destroy();
}

void o_Used_DemoWire::on_create() {
  image_index = 1;
  image_speed = 0;
  alarm[0] = kWireRegrows;
}

void o_Used_DemoWire::on_alarm(int timer) {
  if (timer != 0) return;
  const double angle = image_angle;
  object_it_DemoWire* wire = world().create<object_it_DemoWire>(x, y);
  wire->image_angle = angle;
  wire->image_index = object_it_DemoWire::kConnected;
  // The new wire skips the ghost stage and is live at once. Its install flag is set as well, so it
  // counts as already installed.
  wire->placed = 1;
  wire->installed = 1;
  destroy();
}

// --- stick ---

void object_it_DemoStick::set_off() {
  // Fire calls this every frame; arming only an idle fuse keeps those calls from delaying the
  // blast.
  if (armed()) alarm[0].arm_if_idle(1);
}

void object_it_DemoStick::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == 0 && armed()) standard_explosion(*this);
}

// --- gunpowder ---

// As a wire's lighting: catching again never puts off the catch.
void object_it_GunPowder::catch_fire() {
  if (!armed()) return;
  image_index = kPowderBurningFrame;
  alarm[kPowderCatchAlarm].arm_if_idle(1);
}

void object_it_GunPowder::on_step() {
  PlacedItem::on_step();
  if (!alive() || !armed()) return;
  eng::World& w = world();
  // A bullet lights it without the burning look.
  if (w.overlapping<battle::o_sniperbullet>(*this) || w.overlapping<battle::o_ammocoll>(*this)) {
    alarm[kPowderCatchAlarm].arm_if_idle(1);
  }
}

void object_it_GunPowder::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  eng::World& w = world();
  if (timer == kPowderCatchAlarm) {
    // A positive animation speed doubles as the mark of a caught heap, so a second catch can't
    // restart the glow. Setting the speed elsewhere would keep the heap from catching.
    if (image_speed > 0) return;  // already caught
    image_speed = 1;
    dust_puff(*this);
    alarm[kPowderBurnAlarm] = kPowderGlow;
  } else if (timer == kPowderBurnAlarm) {
    for (object_it_DemoWire* wire : w.all_overlapping<object_it_DemoWire>(*this)) wire->light();
    for (object_it_GunPowder* p : w.all_overlapping<object_it_GunPowder>(*this)) p->catch_fire();
    for (object_it_DemoStick* s : w.all_overlapping<object_it_DemoStick>(*this)) s->set_off();
    for (object_it_FireRocket* r : w.all_overlapping<object_it_FireRocket>(*this)) r->light();
    // Repeats the lighting each frame, while the end alarm keeps the time set on the first pass.
    alarm[kPowderBurnAlarm] = 1;
    alarm[kPowderEndAlarm].arm_if_idle(kPowderBurns);
  } else if (timer == kPowderEndAlarm) {
    w.create<battle::o_smoke01>(x, y);
    // Compares the marker with the heap's own place, so it comes before the heap is destroyed.
    clear_options_if_marked(*this);
    destroy();
  }
}

}  // namespace items
