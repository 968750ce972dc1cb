#include "items/turrets/fixed_turrets.h"

#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr Placement fixed(const char* flag) {
  return Placement{.install_flag = flag, .ring_offset = 50, .blocking = BlockingSet::kNone};
}

}  // namespace

void FixedTurret::on_create() {
  PlacedItem::on_create();
  if (battle::o_items_control* rules = world().first<battle::o_items_control>()) {
    rounds = battle::field_or(*rules, start_amount(), 0);
  }
}

void FixedTurret::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v(rounds_field(), rounds);
}

// Set down, it keeps facing the way it was placed.
void FixedTurret::install_effect(eng::Instance& self) {
  PlacedItem::install_effect(self);
  self.set_direction(self.image_angle);
}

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

void register_fixed_turrets() {
  using battle::o_itemscollision;
  using eng::Kinds;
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
