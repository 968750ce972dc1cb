/*
 * Turns a committed placement ghost into a working turret and keeps its parts together. Installing
 * changes the ghost into a body, and the body's first step creates the head and, for three kinds,
 * a shadow. The parts hold no pointers to one another: they are found by kind and position, so a
 * part that moved alone would be lost to the others. The body also tracks whether the selection
 * ring touches it and picks the option string to offer.
 */
#include "items/turrets/rotating_turrets.h"

#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"
#include "items/turrets/turret_targets.h"

namespace items {
namespace {

constexpr double kGhostAnimation = 0.1;
// At a gap of exactly 20 neither test in TurretBody::on_step holds, so `touched` keeps its value.
constexpr double kBodyTouch = 20;

// The four ghosts differ only in their flag and blocking set. They need no touch rule, because the
// body they become does its own touch test.
constexpr Placement ghost(const char* flag, BlockingSet blocking) {
  return Placement{.install_flag = flag,
                   .ring_offset = 55,
                   .touch = TouchRule::kNone,
                   .blocking = blocking,
                   .follow_speed = kGhostAnimation};
}

}  // namespace

void RotatingTurretGhost::install_effect(eng::Instance& self) {
  eng::World& w = self.world();
  w.audio().play("snd_machinesettle");
  dust_puff(self);
  const eng::KindId kind = body_kind();
  // Change first, then count: the new body is then in the list itself, so the first turret of a
  // kind gives one ratchet. The later steps work on the returned body, not on the ghost.
  eng::Instance* body = w.change(self, kind, true);
  // One ratchet for every turret of the kind, so a second one sounds twice.
  for (size_t k = 0; k < w.list(kind).size(); ++k) wrench_sound(*body);
  scr_CreateGear(*body);
}

// Each placement is built on the first call and shared by every ghost of its kind, so it can hold
// nothing that differs from one turret to another.
const Placement& object_item_turrent::placement() const {
  static const Placement p = ghost("deductturrent", BlockingSet::kWide);
  return p;
}
eng::KindId object_item_turrent::body_kind() const { return eng::kind_id<o_item_turbody>(); }

const Placement& object_item_spturrent::placement() const {
  static const Placement p = ghost("deductspturrent", BlockingSet::kWide);
  return p;
}
eng::KindId object_item_spturrent::body_kind() const { return eng::kind_id<o_item_spturbody>(); }

// The arrow turret may be set down among zombies.
const Placement& object_item_arrturrent::placement() const {
  static const Placement p = ghost("deductarrturrent", BlockingSet::kWideNoZombies);
  return p;
}
eng::KindId object_item_arrturrent::body_kind() const { return eng::kind_id<o_item_arrturbody>(); }

const Placement& object_item_homturrent::placement() const {
  static const Placement p = ghost("deducthomturrent", BlockingSet::kWide);
  return p;
}
eng::KindId object_item_homturrent::body_kind() const { return eng::kind_id<o_item_hoturbody>(); }

// Frame 0 at speed 0 keeps the sprite still, and white blending draws it in its own colours.
void TurretBody::on_create() {
  image_index = 0;
  image_speed = 0;
  image_blend = eng::c_white;
}

// Makes its head once; then touched only while the inventory shows open,
// nothing is selected and no other item carries the touch marker.
void TurretBody::on_step() {
  eng::World& w = world();
  // This comes before the ring test, so the head is made even when no ring exists.
  if (headmade == 0) {
    headmade = 1;
    w.create(head_kind(), x, y);
  }
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  if (!ring) return;
  const double gap = eng::World::distance(*this, *ring);
  const battle::InvButton* inv = w.first<battle::InvButton>();
  // Touching needs every condition here, but only distance ends it: a body once touched stays so
  // while the ring is within 20, even if the inventory closes.
  if (gap < kBodyTouch && inv && inv->image_index == 1 && battle::globals(w).itemselected == 0 &&
      !battle::exists_named(w, "o_touchitem")) {
    touched = 1;
  }
  if (gap > kBodyTouch) touched = 0;
}

// The cast relies on head_kind() naming a TurretHead kind, as each override does. A null result
// stays null.
TurretHead* TurretBody::head() const {
  return static_cast<TurretHead*>(standing_at(world(), head_kind(), x, y));
}

// A body with no head yet gives its own options; a head with 0 rounds gives the dry string.
const char* TurretBody::option_string() const {
  const TurretHead* h = head();
  return h && h->ammo <= 0 ? kDryTurretOption : own_option();
}

void TurretBody::fields(eng::FieldVisitor& v) {
  battle::o_itemscollision::fields(v);
  v("touched", touched);
  v("headmade", headmade);
}

// The base step runs first, so the head exists before the shadow. A body that died in that step
// casts none.
void ShadowedTurretBody::on_step() {
  TurretBody::on_step();
  if (!alive() || smade != 0) return;
  smade = 1;
  world().create(shadow_kind(), x, y);
}

void ShadowedTurretBody::fields(eng::FieldVisitor& v) {
  TurretBody::fields(v);
  v("smade", smade);
}

eng::KindId o_item_turbody::head_kind() const { return eng::kind_id<o_item_turhead>(); }
eng::KindId o_item_spturbody::head_kind() const { return eng::kind_id<o_item_spturhead>(); }
eng::KindId o_item_arrturbody::head_kind() const { return eng::kind_id<o_item_arrturhead>(); }
eng::KindId o_item_hoturbody::head_kind() const { return eng::kind_id<o_item_hoturhead>(); }
eng::KindId o_item_spturbody::shadow_kind() const { return eng::kind_id<o_spturshadow>(); }
eng::KindId o_item_arrturbody::shadow_kind() const { return eng::kind_id<o_arrturshadow>(); }
eng::KindId o_item_hoturbody::shadow_kind() const { return eng::kind_id<o_homturshadow>(); }

// Because the shadow checks for itself, whatever removes the body, such as TurretHead::blow_up,
// need not know about it.
void TurretShadow::on_step() {
  if (!standing_at(world(), body_kind(), x, y)) destroy();
}
// These must mirror the shadow_kind() pairs above: a shadow looking for the wrong body would
// destroy itself on its first step.
eng::KindId o_spturshadow::body_kind() const { return eng::kind_id<o_item_spturbody>(); }
eng::KindId o_arrturshadow::body_kind() const { return eng::kind_id<o_item_arrturbody>(); }
eng::KindId o_homturshadow::body_kind() const { return eng::kind_id<o_item_hoturbody>(); }

void register_rotating_turrets() {
  using battle::o_itemscollision;
  using eng::Kinds;
  Kinds::add<object_item_turrent, o_itemscollision>("object_item_turrent",
                                                    standing("s_item_turrent"));
  Kinds::add<object_item_spturrent, o_itemscollision>("object_item_spturrent",
                                                      standing("s_item_spturrent"));
  Kinds::add<object_item_arrturrent, o_itemscollision>("object_item_arrturrent",
                                                       standing("s_item_arrturrent"));
  Kinds::add<object_item_homturrent, o_itemscollision>("object_item_homturrent",
                                                       standing("s_item_homturrent"));
  Kinds::add<o_item_turbody, o_itemscollision>("o_item_turbody", standing("s_item_turbody"));
  Kinds::add<o_item_spturbody, o_itemscollision>("o_item_spturbody", standing("s_item_spturbody"));
  Kinds::add<o_item_arrturbody, o_itemscollision>("o_item_arrturbody",
                                                  standing("s_item_arrturbody"));
  Kinds::add<o_item_hoturbody, o_itemscollision>("o_item_hoturbody", standing("s_item_hoturbody"));
  // Shadows lie on the ground, under the bodies.
  Kinds::add<o_spturshadow>("o_spturshadow", on_floor("s_spturshadow"));
  Kinds::add<o_arrturshadow>("o_arrturshadow", on_floor("s_arrturshadow"));
  Kinds::add<o_homturshadow>("o_homturshadow", on_floor("s_homturshadow"));
}

}  // namespace items
