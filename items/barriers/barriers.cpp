/*
 * Supplies the six fences and walls with their placement, damage look and end. When the damage
 * timer fires, the shared Barrier code lets the kind take its own wear, picks a frame from the
 * remaining life and the kind's bands, and removes the barrier once life is used up. The kinds
 * differ only in what their virtual methods return or subtract, and registration ties each one to
 * its name and sprite.
 */
#include "items/barriers/barriers.h"

#include <array>

#include "battle/effects/blast_effects.h"
#include "battle/rules/items_control.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/under_marker.h"

namespace items {
namespace {

// Fences and walls ride close in front of the ring, stop zombies as well as
// people, and install with the wrench and gears but raise no dust.
constexpr Placement barrier(const char* flag, double ring_offset) {
  // Only the flag and the ring offset vary between barriers; members of Placement not named here
  // keep their defaults.
  return Placement{.install_flag = flag,
                   .ring_offset = ring_offset,
                   .touch_distance = 10,
                   .blocking = BlockingSet::kBarrier,
                   .install = Install::kWrenchGears};
}

// 128 in each of the three channels, so the byte order of the colour makes no difference.
constexpr eng::Colour kGrey = 8421504;

// Damage bands, the lower bound of each frame's band.
constexpr std::array<double, 7> kSpikeBands = {90, 80, 60, 40, 20, 10, 0};
// Each table has as many bounds as its sprite has frames in register_barrier_art, because the
// index found in it becomes image_index.
constexpr std::array<double, 6> kWireBands = {90, 70, 50, 40, 20, 0};
constexpr std::array<double, 6> kBrickBands = {90, 80, 60, 40, 20, 0};
constexpr std::array<double, 5> kWoodWallBands = {90, 70, 50, 30, 0};
constexpr std::array<double, 5> kCementBands = {90, 70, 50, 20, 0};

}  // namespace

void LifeItem::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
}

// The first bound that life exceeds wins, so bounds must descend. With the wire bands, life 85
// fails 90 but passes 70 and gives frame 1; exactly 90 also gives frame 1, since a bound must be
// exceeded. Life 0 passes no bound, not even the last.
double damage_frame(double life, std::span<const double> bounds, double current) {
  for (size_t k = 0; k < bounds.size(); ++k) {
    if (life > bounds[k] + kLifeTolerance) return static_cast<double>(k);
  }
  return current;
}

// Only makes the effects; the caller still has to destroy the item, and must do so afterwards
// because its place is read here.
void break_apart(eng::Instance& item) {
  eng::World& w = item.world();
  w.effects().create(eng::EffectKind::kSmoke, item.x, item.y, eng::EffectSize::kLarge, kGrey);
  w.create<battle::o_msprk01>(item.x, item.y);
}

void Barrier::on_alarm(int timer) {
  ghost_alarm(*this, timer);
  if (timer != kDamage) return;
  // Comes before the frame and the worn-out test so that both see the life left after this hit.
  wear_itself();
  image_index = damage_frame(life, bands(), image_index);
  if (!worn_out(life)) return;
  break_apart(*this);
  leave_options_if_marked(*this);
  destroy();
}

// The spans view constant arrays with static storage, so they stay valid after the call. The spike
// and the barbed fence share one table.
std::span<const double> object_item_woodspike::bands() const { return kSpikeBands; }
std::span<const double> object_item_wirefence::bands() const { return kWireBands; }
std::span<const double> object_item_barbedfence::bands() const { return kSpikeBands; }
std::span<const double> o_it_brick::bands() const { return kBrickBands; }
std::span<const double> o_it_woodwall::bands() const { return kWoodWallBands; }
std::span<const double> o_it_cemwall::bands() const { return kCementBands; }

// The wear is read from the rules table when it is taken.
void object_item_woodspike::wear_itself() {
  // Without a rules object in the world the spike takes no wear from this event.
  if (const battle::o_items_control* rules = world().first<battle::o_items_control>()) {
    life -= rules->dam_woodsp;
  }
}

// Built on the first call and then shared by every spike, so a placement belongs to the kind and
// not to one instance.
const Placement& object_item_woodspike::placement() const {
  static const Placement p = barrier("deductwoodspike", 57);
  return p;
}
const Placement& object_item_wirefence::placement() const {
  static const Placement p = barrier("deductwirefence", 45);
  return p;
}
const Placement& object_item_barbedfence::placement() const {
  static const Placement p = barrier("deductbarbfence", 52);
  return p;
}
const Placement& o_it_brick::placement() const {
  static const Placement p = barrier("deductwirefence", 45);
  return p;
}
const Placement& o_it_woodwall::placement() const {
  static const Placement p = barrier("deduct_wwall", 45);
  return p;
}
const Placement& o_it_cemwall::placement() const {
  static const Placement p = barrier("deduct_cemwall", 45);
  return p;
}

void register_barriers() {
  using battle::o_itemscollision;
  using eng::Kinds;
  Kinds::add<object_item_woodspike, o_itemscollision>("object_item_woodspike",
                                                      standing("s_item_woodspike"));
  Kinds::add<object_item_wirefence, o_itemscollision>("object_item_wirefence",
                                                      standing("s_item_wirefence"));
  Kinds::add<object_item_barbedfence, o_itemscollision>("object_item_barbedfence",
                                                        standing("s_item_barbedfence"));
  Kinds::add<o_it_brick, o_itemscollision>("o_it_brick", standing("s_it_brick"));
  Kinds::add<o_it_woodwall, o_itemscollision>("o_it_woodwall", standing("s_it_woodwall"));
  Kinds::add<o_it_cemwall, o_itemscollision>("o_it_cemwall", standing("s_it_cemwall"));
}

}  // namespace items
