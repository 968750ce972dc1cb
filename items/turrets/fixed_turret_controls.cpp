/*
 * Decides, once a step, which placed fixed turrets fire. The base step walks the turrets of one
 * kind and hands the armed ones to decide, which tests range, line of fire, rounds and the
 * turret's firing flag. A control does not shoot: decide_to_fire starts timers on the turret, and
 * the shot leaves from there. The controls also handle empty turrets whose own shooting does not
 * start a countdown, the fire and smart ones.
 */
#include "items/turrets/fixed_turret_controls.h"

#include <vector>

#include "battle/horde/zombie.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/turret_targets.h"

namespace items {

void FixedTurretControl::on_step() {
  eng::World& w = world();
  const auto& turrets = w.list(turret_kind());
  if (turrets.empty()) {
    destroy();
    return;
  }
  // Walks a copy because decide can blow a turret up, which changes the kind's list. The alive
  // test then skips any that went earlier in the same pass. The cast relies on turret_kind naming
  // a FixedTurret kind.
  for (eng::Instance* in : std::vector<eng::Instance*>(turrets)) {
    auto& turret = static_cast<FixedTurret&>(*in);
    if (turret.alive() && turret.armed()) decide(turret);
  }
}

// Fires when a zombie stands on its range line, one lies within range, the
// way to the nearest zombie is clear, it holds rounds, it is ready and its
// firing period is over.
void FacingTurretControl::decide(FixedTurret& turret) {
  eng::World& w = world();
  const FixedRules& r = turret.rules();
  // The range line runs from the turret along its facing: with range 500 and angle 0, a turret at
  // (100, 100) watches as far as (600, 100).
  const double a = turret.image_angle;
  const bool on_line =
      w.on_line<battle::o_z01_idle>(turret.x, turret.y, turret.x + eng::lengthdir_x(r.range, a),
                                    turret.y + eng::lengthdir_y(r.range, a)) != nullptr;
  // Comes before the gap, clear-way and rounds tests, since any of those could return first and an
  // empty turret would never be reported.
  if (on_line && turret.rounds <= 0) found_empty(turret);
  if (!on_line || closest_zombie(w, turret).gap >= r.range) return;
  // Used without a null test: a zombie on the line means at least one exists.
  const battle::o_z01_idle* nearest = nearest_zombie(w, turret.x, turret.y);
  if (!fire_line_clear(w, turret.x, turret.y, nearest->x, nearest->y, true, &turret)) return;
  if (turret.rounds <= 0 || !ready(turret) || turret.firing != 0) return;
  turret.decide_to_fire();
}

void o_miniTurret_Controller::on_step() {
  // Returning early also puts off the base step's self-removal until there is a zombie again.
  if (!world().exists<battle::o_z01_idle>()) return;
  FacingTurretControl::on_step();
}

bool o_miniTurret_Controller::ready(const FixedTurret& turret) const {
  return !static_cast<const object_item_miniturrent&>(turret).warming_up();
}

void o_FireTurretControl::found_empty(FixedTurret& turret) {
  // Going through the timer makes blow_up run from the turret's alarm, outside the control's walk
  // over the list.
  turret.alarm[FixedTurret::kBlowUpTimer] = 1;
}

void o_SmartTurrControl::decide(FixedTurret& turret) {
  eng::World& w = world();
  if (turret.rounds <= 0) {
    // No zombie is needed for this, and the return matters because the turret is destroyed by
    // then.
    turret.blow_up();
    return;
  }
  const battle::o_z01_idle* nearest = nearest_zombie(w, turret.x, turret.y);
  if (!nearest || eng::World::distance(turret, *nearest) >= turret.rules().range) return;
  // Tested before the turn, so the turret holds its facing until its firing period is over.
  if (turret.firing != 0) return;
  if (!fire_line_clear(w, turret.x, turret.y, nearest->x, nearest->y, true, &turret)) return;
  // Turns first, because the shot leaves later, from a timer, along the angle the turret has then.
  face(turret, nearest->x, nearest->y);
  turret.decide_to_fire();
}

eng::KindId o_miniTurret_Controller::turret_kind() const {
  return eng::kind_id<object_item_miniturrent>();
}
eng::KindId o_LazerTurrControl::turret_kind() const {
  return eng::kind_id<object_item_lazerturrent>();
}
eng::KindId o_FireTurretControl::turret_kind() const {
  return eng::kind_id<object_item_fireturrent>();
}
eng::KindId o_PoisTurrControl::turret_kind() const {
  return eng::kind_id<object_item_poisionturrent>();
}
eng::KindId o_SmartTurrControl::turret_kind() const {
  return eng::kind_id<object_item_smartturrent>();
}

void register_fixed_turret_controls() {
  using eng::Kinds;
  Kinds::add<o_miniTurret_Controller>("o_miniTurret_Controller", {.visible = false});
  Kinds::add<o_LazerTurrControl>("o_LazerTurrControl", {.visible = false});
  Kinds::add<o_FireTurretControl>("o_FireTurretControl", {.visible = false});
  Kinds::add<o_PoisTurrControl>("o_PoisTurrControl", {.visible = false});
  Kinds::add<o_SmartTurrControl>("o_SmartTurrControl", {.visible = false});
}

}  // namespace items
