#include "items/gates/gates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/rules/collision_classes.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr int kFirstMotion = 2;
constexpr double kAngleTolerance = 1e-6;
// Wings and leaves share the six damage bands of their look.
constexpr std::array<double, 6> kPartBands = {90, 80, 60, 40, 20, 0};

bool same_angle(double a, double b) { return std::abs(a - b) <= kAngleTolerance; }

// Nothing that stops a wing or leaf stands in the part's outline moved
// `distance` px along its angle (ahead) or against it (behind, negative):
// soldiers other than `worker`, zombies, windows and the level's walls.
bool way_clear(eng::Instance& part, double distance,
               const battle::object_sol_idle* worker = nullptr) {
  eng::World& w = part.world();
  const double a = part.image_angle;
  const double px = part.x + eng::lengthdir_x(distance, a);
  const double py = part.y + eng::lengthdir_y(distance, a);
  const auto soldiers = w.all_overlapping_at<battle::object_sol_idle>(part, px, py);
  const bool soldier_in_the_way = std::any_of(soldiers.begin(), soldiers.end(),
                                              [worker](const auto* s) { return s != worker; });
  return !soldier_in_the_way && !w.overlapping_at<battle::o_wallcoll>(part, px, py) &&
         !w.overlapping_at<battle::o_zcoll>(part, px, py) &&
         !w.overlapping_at<battle::o_wincoll>(part, px, py);
}

// Turns a part by `by` degrees without passing `to`, and has its look set.
void swing(eng::Instance& part, double by, double to) {
  const double next = part.image_angle + by;
  part.image_angle = by > 0 ? std::min(next, to) : std::max(next, to);
  part.alarm[0] = 1;
}

template <class Whole>
Whole* whole_named_by(const eng::Instance& part, eng::Id id) {
  eng::Instance* in = part.world().get(id);
  return in && in->is<Whole>() ? static_cast<Whole*>(in) : nullptr;
}

}  // namespace

// --- what gate and door share ---------------------------------------------

void SwingingBarrier::on_create() {
  ghost_create(*this);
  alarm[kMotion] = kFirstMotion;
}

void SwingingBarrier::on_alarm(int timer) {
  ghost_alarm(*this, timer);
  if (timer == kMotion) move_parts();
}

void SwingingBarrier::keep_moving(bool moving) {
  if (placed == 1 && image_index == 0) {
    image_index = 1;
    depth = 0;
  }
  if (moving && alarm[kMotion] == -1) alarm[kMotion] = 1;
}

void SwingingBarrier::fields(eng::FieldVisitor& v) {
  LifeItem::fields(v);
  v("state", state);
}

double SwingingBarrier::open_option_frame() const { return state == 1 || state == 2 ? 1 : 0; }

void SwingingBarrier::open_option_pressed(double button_frame) {
  if (button_frame == 0 && (state == 0 || state == 3)) {
    state = 1;
  } else if (button_frame == 1 && (state == 1 || state == 2)) {
    state = 3;
  }
}

void SwingingPart::find_parent(eng::KindId kind) {
  image_speed = 0;
  solid = true;
  if (const eng::Instance* whole = world().overlapping_at(kind, *this, x, y)) parent = whole->id();
}

void SwingingPart::on_alarm(int timer) {
  if (timer != kDamage) return;
  image_index = damage_frame(life, kPartBands, image_index);
  if (!worn_out(life)) return;
  break_apart(*this);
  broken();
  destroy();
}

void SwingingPart::fields(eng::FieldVisitor& v) {
  v("parent", eng::IdRef{parent});
  v("life", life);
  v("state", state);
}

// --- the gate -------------------------------------------------------------

const Placement& o_it_metgate::placement() const {
  static const Placement p{.install_flag = "deduct_metgate",
                           .ring_offset = 120,
                           .touch = TouchRule::kRingOverlap,
                           .blocking = BlockingSet::kWide,
                           .install = Install::kWrenchGears};
  return p;
}

void o_it_metgate::install_effect(eng::Instance& self) {
  LifeItem::install_effect(self);
  eng::World& w = world();
  for (const bool is_right : {true, false}) {
    const double a = image_angle + (is_right ? -90 : 90);
    auto* wing = w.create<o_it_metgatepart>(x + eng::lengthdir_x(kWingOffset, a),
                                            y + eng::lengthdir_y(kWingOffset, a));
    wing->image_angle = image_angle;
    wing->set_direction(direction());
    wing->parent = id();
    wing->right = is_right ? 1 : 0;
    wing->left = is_right ? 0 : 1;
    if (is_right) wing->image_yscale = -1;
  }
}

void o_it_metgate::on_step() {
  life_step(*this);
  if (alive()) keep_moving(state == 1 || state == 3);
}

void o_it_metgate::move_parts() {
  eng::World& w = world();
  if (!w.exists<o_it_metgatepart>()) return;
  for (o_it_metgatepart* wing : w.all<o_it_metgatepart>()) {
    if (wing->parent != id()) continue;
    const bool is_right = wing->right == 1;
    double& lock = is_right ? lockright : lockleft;
    if (state == 1) {
      lock = 0;
      const double open = image_angle + (is_right ? -90 : 90);
      if (way_clear(*wing, kClearance) && !same_angle(wing->image_angle, open)) {
        swing(*wing, is_right ? -kTurn : kTurn, open);
      }
    } else if (state == 3) {
      const bool behind = way_clear(*wing, -kClearance);
      if (!same_angle(wing->image_angle, image_angle)) {
        // The left wing also waits for its other side to be clear.
        if (is_right && behind) swing(*wing, kTurn, image_angle);
        if (!is_right && behind && way_clear(*wing, kClearance)) swing(*wing, -kTurn, image_angle);
      }
      if (same_angle(wing->image_angle, image_angle)) lock = 1;
      if (lockright == 1 && lockleft == 1) state = 0;
    }
  }
  if (worn_out(life) && !w.overlapping<o_it_metgatepart>(*this)) destroy();
}

void o_it_metgate::fields(eng::FieldVisitor& v) {
  SwingingBarrier::fields(v);
  v("lockright", lockright);
  v("lockleft", lockleft);
}

// --- a wing ---------------------------------------------------------------

void o_it_metgatepart::on_create() { find_parent(eng::kind_id<o_it_metgate>()); }

o_it_metgate* o_it_metgatepart::gate() const { return whole_named_by<o_it_metgate>(*this, parent); }

// The gate goes with its last wing.
void o_it_metgatepart::broken() {
  if (o_it_metgate* g = gate(); g && worn_out(g->life)) g->destroy();
}

void o_it_metgatepart::fields(eng::FieldVisitor& v) {
  SwingingPart::fields(v);
  v("right", right);
  v("left", left);
}

// --- the door -------------------------------------------------------------

// The door rides a little to the left of the ring's facing.
const Placement& o_it_metdoor::placement() const {
  static const Placement p{.install_flag = "deduct_metdoor",
                           .ring_offset = 130,
                           .touch = TouchRule::kRingOverlap,
                           .blocking = BlockingSet::kWide,
                           .install = Install::kWrenchGears,
                           .added_angle = 15};
  return p;
}

void o_it_metdoor::install_effect(eng::Instance& self) {
  LifeItem::install_effect(self);
  auto* leaf = world().create<o_it_metdoorpart>(x, y);
  leaf->image_angle = image_angle;
  leaf->set_direction(direction());
  leaf->parent = id();
}

void o_it_metdoor::on_step() {
  keep_moving(state == 1 || state == 2 || state == 3);
  life_step(*this);
}

// The soldier working the door: the selected one, while his ring is on it.
// He stands on its outline, beside the shut leaf or in its swing, and can
// step nowhere else while it moves, so the leaf swings past him.
const battle::object_sol_idle* o_it_metdoor::worker() const {
  return touched == 1 ? battle::selected_soldier(world()) : nullptr;
}

// The leaf swings only while a touch marker is shown, so it stops where it
// is as soon as the inventory closes.
void o_it_metdoor::move_parts() {
  eng::World& w = world();
  if (!w.exists<o_it_metdoorpart>() || !battle::exists_named(w, "o_touchitem")) return;
  const battle::object_sol_idle* working = worker();
  for (o_it_metdoorpart* leaf : w.all<o_it_metdoorpart>()) {
    if (leaf->parent != id()) continue;
    const double open = image_angle + 90;
    if (state == 1) {
      if (!same_angle(leaf->image_angle, open) && way_clear(*leaf, kClearance, working)) {
        swing(*leaf, kTurn, open);
      }
      if (same_angle(leaf->image_angle, open)) state = 2;
    } else if (state == 3) {
      if (!same_angle(leaf->image_angle, image_angle) && way_clear(*leaf, -kClearance, working)) {
        swing(*leaf, -kTurn, image_angle);
      }
      if (same_angle(leaf->image_angle, image_angle)) state = 0;
    }
  }
}

// --- the leaf -------------------------------------------------------------

void o_it_metdoorpart::on_create() { find_parent(eng::kind_id<o_it_metdoor>()); }

o_it_metdoor* o_it_metdoorpart::door() const { return whole_named_by<o_it_metdoor>(*this, parent); }

void o_it_metdoorpart::broken() {
  if (o_it_metdoor* d = door()) d->destroy();
}

// --- both -----------------------------------------------------------------

void remove_with_parts(eng::Instance& whole) {
  eng::World& w = whole.world();
  for (o_it_metgatepart* wing : w.all<o_it_metgatepart>()) {
    if (wing->parent == whole.id()) wing->destroy();
  }
  for (o_it_metdoorpart* leaf : w.all<o_it_metdoorpart>()) {
    if (leaf->parent == whole.id()) leaf->destroy();
  }
  whole.destroy();
}

double door_state_from_leaf(const o_it_metdoor& door, const o_it_metdoorpart& leaf) {
  if (same_angle(leaf.image_angle, door.image_angle)) return 0;
  if (same_angle(leaf.image_angle, door.image_angle + 90)) return 2;
  return 1;
}

void register_gates() {
  using battle::o_itemscollision;
  using eng::Kinds;
  // Placed, the gate's posts and the door's post lie at depth 0, under the
  // wings and leaf that swing over them.
  Kinds::add<o_it_metgate, o_itemscollision>("o_it_metgate", {.sprite = "s_it_metgate"});
  Kinds::add<o_it_metdoor, o_itemscollision>("o_it_metdoor", {.sprite = "s_it_metdoor"});
  Kinds::add<o_it_metgatepart, o_itemscollision>(
      "o_it_metgatepart", {.sprite = "s_it_metgatepart", .depth = kStandingDepth, .solid = true});
  Kinds::add<o_it_metdoorpart, o_itemscollision>(
      "o_it_metdoorpart", {.sprite = "s_it_metdoorpart", .depth = kStandingDepth, .solid = true});
}

}  // namespace items
