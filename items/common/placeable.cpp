/*
 * Carries an item from placement ghost to installed item, working on the instance passed as
 * `self`. While `placed` is 0 the ghost follows the selection ring, turns red over blocking
 * objects and is destroyed when no item is selected any more. Once `placed` is 1, life_step
 * installs it a single time and then keeps `touched` up to date through touch_step. The distances,
 * speeds and rules that differ between kinds come from placement().
 */
#include "items/common/placeable.h"

#include <algorithm>

#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr double kGhostAlpha = 0.8;
constexpr double kHaloMargin = 8, kHaloAlpha = 0.55;

bool inventory_open(eng::World& w) {
  const battle::InvButton* inv = w.first<battle::InvButton>();
  return inv && inv->inv_clicked == 1;
}

}  // namespace

void Placeable::ghost_create(eng::Instance& self) {
  self.image_speed = 0;
  self.depth = kGhostDepth;
  // The placement timer gives a new ghost the ring's facing; taking it here
  // as well keeps a ghost made by any other hand pointing the same way.
  if (const battle::object_selectring* ring = self.world().first<battle::object_selectring>()) {
    self.image_angle = ring->image_angle;
    self.set_direction(ring->direction());
  }
}

void Placeable::ghost_alarm(eng::Instance& self, int timer) {
  if (timer != kTintAlarm || placed != 0) return;
  const BlockingSet set = placement().blocking;
  if (set == BlockingSet::kNone) return;
  if (overlaps_blocking_set(self, set)) {
    self.image_blend = eng::c_red;
    // Only a blocked ghost re-arms the timer here, looking again every 2 frames until it is clear.
    // Further checks of a clear ghost need the alarm to be set elsewhere.
    self.alarm[kTintAlarm] = 2;
  } else {
    self.image_blend = eng::c_white;
  }
}

void Placeable::life_step(eng::Instance& self) {
  eng::World& w = self.world();
  if (placed == 0 && battle::globals(w).itemselected == 0) {
    // The hook runs before destroy, while the instance is still alive.
    ghost_dropped(self);
    self.destroy();
    return;
  }
  // Committed or restored, it goes back down among the other items.
  if (placed == 1 && self.depth == kGhostDepth) {
    // This does not depend on `installed`, so an item restored as already installed gets its
    // kind's depth back too.
    self.depth = eng::Kinds::get(self.kind()).defaults.depth;
  }
  if (placed == 1 && installed == 0) {
    // Marks the install as done, so later steps skip this block and its effects play once.
    installed = 1;
    // A barrier may be committed while red over a zombie; set down, it no
    // longer shows the warning.
    if (placement().blocking != BlockingSet::kNone) self.image_blend = eng::c_white;
    // A negative speed means the kind leaves the animation as it is.
    if (placement().placed_speed >= 0) self.image_speed = placement().placed_speed;
    install_effect(self);
    // A kind may replace install_effect and destroy the item in it; the touch check must not run
    // then.
    if (!self.alive()) return;
  }
  touch_step(self);
}

void Placeable::touch_step(eng::Instance& self) {
  eng::World& w = self.world();
  const Placement& p = placement();
  // Both rules leave `touched` as it was.
  if (p.touch == TouchRule::kNone || p.touch == TouchRule::kNever) return;
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  if (!ring) return;
  if (p.touch == TouchRule::kRingOverlap || p.touch == TouchRule::kRingOverlapAny) {
    const bool over = w.overlapping<battle::object_selectring>(self) != nullptr;
    if (!over) {
      touched = 0;
    } else if (placed == 1 && (p.touch == TouchRule::kRingOverlapAny || inventory_open(w))) {
      // Closing the inventory does not clear `touched`; only the ring moving off does.
      touched = 1;
    }
    return;
  }
  const double gap = eng::World::distance(self, *ring);
  // With hysteresis, a touch distance of 40 and a release distance of 60 keep a touched item
  // touched at 50, so it does not flicker at the edge. The other distance rules release just
  // beyond the touch distance.
  const double release = p.touch == TouchRule::kHysteresis ? p.release_distance : p.touch_distance;
  if (placed == 1 && gap < p.touch_distance && inventory_open(w)) touched = 1;
  if (gap > release) touched = 0;
}

void Placeable::follow_ring(eng::Instance& self) {
  if (placed != 0 || !follows()) return;
  const battle::object_selectring* ring = self.world().first<battle::object_selectring>();
  if (!ring) return;
  const Placement& p = placement();
  // The place uses the angle copied last frame, so a turn shows one frame late.
  const double a = self.image_angle + p.added_angle;
  // With the ring at (100, 100), an offset of 32 and a = 0, the ghost lands at (132, 100). The
  // added angle shifts only the place, not the way the ghost faces.
  self.move_to(ring->x + eng::lengthdir_x(p.ring_offset, a),
               ring->y + eng::lengthdir_y(p.ring_offset, a));
  self.image_angle = ring->image_angle;
  self.set_direction(ring->direction());
  if (p.follow_speed >= 0) self.image_speed = p.follow_speed;
}

// The default effects; a kind with its own, such as the saw fan, overrides this.
void Placeable::install_effect(eng::Instance& self) {
  const Placement& p = placement();
  switch (p.install) {
    case Install::kStandard:
      dust_puff(self, p.dust_tint);
      wrench_sound(self);
      scr_CreateGear(self);
      break;
    case Install::kWrenchGears:
      wrench_sound(self);
      scr_CreateGear(self);
      break;
    case Install::kDustGears:
      dust_puff(self, p.dust_tint);
      scr_CreateGear(self);
      break;
    case Install::kGearsOnly:
      scr_CreateGear(self);
      break;
    case Install::kDustOnly:
      dust_puff(self, p.dust_tint);
      break;
    case Install::kNone:
      break;
  }
}

void Placeable::placed_fields(eng::FieldVisitor& v) {
  v("placed", placed);
  v("touched", touched);
  // The field name comes from the placement, so kinds can store the same flag under different
  // names.
  v(placement().install_flag, installed);
}

void Placeable::draw_item(eng::Instance& self, eng::Draw& d) const {
  if (self.sprite_index() == eng::kNoSprite) return;
  // The ghost factor multiplies the item's own alpha: 0.5 becomes 0.4.
  const double alpha = placed == 0 ? self.image_alpha * kGhostAlpha : self.image_alpha;
  // Dark items tinted red stay dark: a red halo makes a blocked ghost plain.
  if (placed == 0 && self.image_blend == eng::c_red) {
    const eng::Box b = self.bbox();
    // Half the longer side plus the margin: a 40 by 20 box gives a radius of 28. The glow is drawn
    // first, so the sprite stays on top.
    const double r = std::max(b.right - b.left, b.bottom - b.top) / 2 + kHaloMargin;
    d.glow(self.x, self.y, r, eng::c_red, kHaloAlpha);
  }
  d.sprite_ext(self.sprite_index(), self.image_index, self.x, self.y, self.image_xscale,
               self.image_yscale, self.image_angle, self.image_blend, alpha);
}

}  // namespace items
