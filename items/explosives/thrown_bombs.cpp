/*
 * Carries a thrown bomb from launch to blast. Creation aims it along the select ring and starts
 * the fuse, each step looks for contact and leaves the response to the subclass, and the fuse
 * alarm ends the selection, if it is still the bomb's own, before the explosion.
 */
#include "items/explosives/thrown_bombs.h"

#include "battle/horde/zombie.h"
#include "battle/rules/collision_classes.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/explosives/standard_explosion.h"

namespace items {
namespace {

constexpr double kThrowSpeed = 10;
constexpr int kFuseAlarm = 0;

}  // namespace

void ThrownBomb::on_create() {
  image_index = 0;
  image_speed = 0;
  // Without a ring the bomb keeps the angle and direction it has, but still gets its speed and
  // fuse.
  if (const battle::object_selectring* ring = world().first<battle::object_selectring>()) {
    image_angle = ring->image_angle;
    set_direction(ring->direction());
  }
  set_speed(kThrowSpeed);
  // fuse() is virtual, so it is read here and not in a constructor, where the subclass's value
  // could not be reached.
  alarm[kFuseAlarm] = fuse();
}

void ThrownBomb::on_step() {
  eng::World& w = world();
  // Closed with the inventory while it flies, its selection is over; a
  // newer one made since is not the bomb's to end.
  if (battle::globals(w).itemselected == 0) own_selection = false;
  if (w.overlapping<battle::o_itemscollision>(*this) || w.overlapping<battle::o_doorcoll>(*this) ||
      w.overlapping<battle::o_wallcoll>(*this) || w.overlapping<battle::o_z01_idle>(*this) ||
      w.overlapping<battle::object_colonygate>(*this)) {
    on_hit();
  }
}

void ThrownBomb::on_alarm(int timer) {
  if (timer != kFuseAlarm) return;
  eng::World& w = world();
  if (own_selection && battle::globals(w).itemselected == 1) {
    battle::globals(w).itemselected = 0;
    for (eng::Instance* c : battle::all_named(w, cell())) c->image_index = 0;
    for (battle::object_sol_idle* s : w.all<battle::object_sol_idle>()) {
      battle::set_field_named(*s, latch(), 0);
    }
  }
  standard_explosion(*this, false);
}

void object_it_LavaBomb::on_hit() {
  set_speed(0);
  alarm[kFuseAlarm] = 1;
}

// The fuse runs on: a grenade stopped at frame 15 lies there for 45 more.
void o_it_grenade::on_hit() { set_speed(0); }

void register_thrown_bombs() {
  using battle::o_itemclass;
  eng::Kinds::add<object_it_LavaBomb, o_itemclass>(
      "object_it_LavaBomb", {.sprite = "s_it_LavaBomb", .depth = kStandingDepth - 8});
  eng::Kinds::add<o_it_grenade, o_itemclass>(
      "o_it_grenade", {.sprite = "s_it_grenade", .depth = kStandingDepth - 8});
}

}  // namespace items
