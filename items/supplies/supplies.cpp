/*
 * Gives each supply its placement rules, the soldier's count it stands for and the amount, then
 * registers the kinds. Taking one runs through take_back, which asks the supply for its unit, adds
 * that to the taker and destroys the supply. Flag, unit and sprite are tied together only by the
 * class, so a new supply needs an entry in each group.
 */
#include "items/supplies/supplies.h"

#include "engine/core/kinds.h"
#include "items/common/depths.h"

namespace items {
namespace {

// Only the flag and, for cash, the ring offset differ between supplies: cash uses 48, the others
// the default 45.
constexpr Placement supply(const char* flag, double ring_offset = 45) {
  return Placement{.install_flag = flag,
                   .ring_offset = ring_offset,
                   .touch_distance = 20,
                   .blocking = BlockingSet::kSupply,
                   .install = Install::kNone};
}

}  // namespace

const Placement& o_it_wrench::placement() const {
  // Built on the first call and then shared by all wrenches, so the returned reference outlives
  // the item.
  static const Placement p = supply("deductwrench");
  return p;
}
const Placement& o_it_assamo::placement() const {
  static const Placement p = supply("deductassammo");
  return p;
}
const Placement& o_it_shotamo::placement() const {
  static const Placement p = supply("deductshotammo");
  return p;
}
const Placement& o_it_snipamo::placement() const {
  static const Placement p = supply("deductsnipammo");
  return p;
}
const Placement& o_it_handamo::placement() const {
  static const Placement p = supply("deducthandammo");
  return p;
}
const Placement& o_healthitem::placement() const {
  static const Placement p = supply("deducthealth");
  return p;
}
const Placement& o_it_cash::placement() const {
  static const Placement p = supply("deductcash", 48);
  return p;
}

using S = battle::object_sol_idle;
SupplyUnit o_it_wrench::unit() const { return {&S::wrench, 1}; }
SupplyUnit o_it_assamo::unit() const { return {&S::machineammo, 50}; }
SupplyUnit o_it_shotamo::unit() const { return {&S::shotgunammo, 10}; }
SupplyUnit o_it_snipamo::unit() const { return {&S::sniperammo, 10}; }
SupplyUnit o_it_handamo::unit() const { return {&S::handgunammo, 50}; }
SupplyUnit o_healthitem::unit() const { return {&S::healthitem, 1}; }
SupplyUnit o_it_cash::unit() const { return {&S::cash, 100}; }

void take_back(Supply& supply, battle::object_sol_idle& taker) {
  // The unit is copied out before destroy, so nothing is read from the supply once it is gone. The
  // count is reached through a member pointer: a taker with 20 machineammo who takes an
  // o_it_assamo ends with 70. No upper limit is applied here.
  const SupplyUnit u = supply.unit();
  taker.*u.count += u.amount;
  supply.destroy();
}

void register_supplies() {
  using battle::o_smallcollision;
  using eng::Kinds;
  // The sprite names must match those drawn by register_supply_art.
  Kinds::add<o_it_wrench, o_smallcollision>("o_it_wrench", on_floor("s_it_wrench"));
  Kinds::add<o_it_assamo, o_smallcollision>("o_it_assamo", on_floor("s_it_assamo"));
  Kinds::add<o_it_shotamo, o_smallcollision>("o_it_shotamo", on_floor("s_it_shotamo"));
  Kinds::add<o_it_snipamo, o_smallcollision>("o_it_snipamo", on_floor("s_it_snipamo"));
  Kinds::add<o_it_handamo, o_smallcollision>("o_it_handamo", on_floor("s_it_handamo"));
  Kinds::add<o_healthitem, o_smallcollision>("o_healthitem", on_floor("s_healthitem"));
  Kinds::add<o_it_cash, o_smallcollision>("o_it_cash", on_floor("s_it_cash"));
}

}  // namespace items
