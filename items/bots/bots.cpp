#include "items/bots/bots.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr Placement bot(const char* flag, TouchRule touch = TouchRule::kGap) {
  return Placement{.install_flag = flag,
                   .ring_offset = 45,
                   .touch = touch,
                   .touch_distance = 20,
                   .blocking = BlockingSet::kWide,
                   .install = Install::kNone,
                   .follow_speed = 0};
}

}  // namespace

const Placement& object_item_droidbug::placement() const {
  static const Placement p = bot("deductbug");
  return p;
}
const Placement& object_item_turretbug::placement() const {
  static const Placement p = bot("deductTurrbug");
  return p;
}
const Placement& object_item_medicbug::placement() const {
  static const Placement p = bot("deductMedbug");
  return p;
}
const Placement& object_item_guardbug::placement() const {
  static const Placement p = bot("deductGuardbug", TouchRule::kNever);
  return p;
}

const Placement& o_it_sawfan::placement() const {
  static const Placement p{.install_flag = "deductsaw",
                           .ring_offset = 45,
                           .touch = TouchRule::kHysteresis,
                           .touch_distance = 2,
                           .release_distance = 40,
                           .blocking = BlockingSet::kWide};
  return p;
}

void o_it_sawfan::fields(eng::FieldVisitor& v) {
  PlacedItem::fields(v);
  v("life", life);
  v("ssp", ssp);
}

void o_it_sawfan::install_effect(eng::Instance& self) {
  dust_puff(self);
  self.world().audio().play("snd_sniperfire");
  scr_CreateGear(self);
}

void register_bots() {
  using battle::o_itemscollision;
  using eng::Kinds;
  Kinds::add<object_item_droidbug, o_itemscollision>("object_item_droidbug",
                                                     standing("s_item_droidbug"));
  Kinds::add<object_item_turretbug, o_itemscollision>("object_item_turretbug",
                                                      standing("s_item_turretbug"));
  Kinds::add<object_item_medicbug, o_itemscollision>("object_item_medicbug",
                                                     standing("s_item_medicbug"));
  Kinds::add<object_item_guardbug, o_itemscollision>("object_item_guardbug",
                                                     standing("s_item_guardbug"));
  Kinds::add<o_it_sawfan, o_itemscollision>("o_it_sawfan", standing("s_it_sawfan"));
}

}  // namespace items
