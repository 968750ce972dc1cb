/*
 * Holds constant data for tests that run one case per placed kind: a row ties an object's name to
 * its flag, its numbers and two rule groups. The two enums sort the kinds by shared behaviour, so
 * a test can switch on the group and take the numbers from the row. Nothing here runs or changes,
 * and the table is a compile-time constant, so it can be read even while test suites are being
 * registered.
 */
#pragma once

// Every placed kind with its ring offset, added angle, what its ghost turns
// red over, and its touch rule, as the placement rules give them.

#include <array>
#include <ostream>

namespace items_test {

// The first three groups widen step by step; the others are exceptions. Gas leaves out items and
// supplies leave out walls, yet both add zombies. So a zombie reddens a wood spike's ghost but not
// a mine's. The last group concerns the tint alone: over a soldier such a ghost stays white, but
// PLACE still goes away.
enum class Blocks {
  kCommon,   // items, soldiers, doors, walls, the gate, citizens
  kBarrier,  // and zombies
  kWide,     // and small items and windows
  kWideNoZ,  // wide, but not zombies
  kGas,      // common without items, and zombies
  kSupply,   // common without walls, and zombies
  kNothing,  // no tint check
};

// Several rules serve a single kind: kHold40 the saw fan, kOverlapAlways the detonator and kNever
// the guard bug. kBody belongs to the four turrets that are not of the small series.
enum class Touch { kGap, kHold40, kOverlap, kOverlapAlways, kNever, kBody };

struct Kind {
  const char* name;
  // Not unique: the wire fence and the brick both carry deductwirefence, so tell rows apart by
  // name.
  const char* flag;
  double d;
  // Degrees on top of the ring's angle. Only the metal door has any: with the ring at 90 its ghost
  // lies in direction 105.
  double added;
  Blocks blocks;
  Touch touch;
  double t;
};

// Lets GoogleTest name the kind in a failure; it must stay in this namespace to be found by
// argument lookup.
inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

// Rows are filled by position, so their order must follow the fields of the struct. The size is
// written out: a row too many fails to compile, but a row too few compiles and leaves a last entry
// with null names. Change the 50 together with the rows.
inline constexpr std::array<Kind, 50> kKinds = {{
    {"object_item_mine", "deductmine", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_minimine", "deductminimine", 47, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_tripwire", "deducttripwire", 40, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_claymore", "deductclaymore", 47, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_mininuke", "deductmininuke", 55, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_freezemine", "deductfreezemine", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_poisionmine", "deductpoisionmine", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_blademine", "deductblademine", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_firemine", "deductfiremine", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_woodspike", "deductwoodspike", 57, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"object_item_wirefence", "deductwirefence", 45, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"object_item_barbedfence", "deductbarbfence", 52, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"o_it_brick", "deductwirefence", 45, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"o_it_woodwall", "deduct_wwall", 45, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"o_it_cemwall", "deduct_cemwall", 45, 0, Blocks::kBarrier, Touch::kGap, 10},
    {"o_it_metgate", "deduct_metgate", 120, 0, Blocks::kWide, Touch::kOverlap, 0},
    {"o_it_metdoor", "deduct_metdoor", 130, 15, Blocks::kWide, Touch::kOverlap, 0},
    {"object_item_turrent", "deductturrent", 55, 0, Blocks::kWide, Touch::kBody, 20},
    {"object_item_spturrent", "deductspturrent", 55, 0, Blocks::kWide, Touch::kBody, 20},
    {"object_item_arrturrent", "deductarrturrent", 55, 0, Blocks::kWideNoZ, Touch::kBody, 20},
    {"object_item_homturrent", "deducthomturrent", 55, 0, Blocks::kWide, Touch::kBody, 20},
    {"object_item_miniturrent", "deductMiniTurr", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_item_lazerturrent", "deductLazTurr", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_item_fireturrent", "deductFireTurr", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_item_poisionturrent", "deductPoiTurr", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_item_smartturrent", "deductSmartTurr", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_it_gas", "deductgas", 47, 0, Blocks::kGas, Touch::kGap, 20},
    {"object_it_C4", "deductC4", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_TimerC4", "deductTimerC4", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_DominoC4", "deductDominoC4", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_ExpShooter", "deductExpShooter", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_StickBomb", "deductStickbomb", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_FireRocket", "deductFireRocket", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_DemoStick", "deductDemoStick", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_it_DemoDetonator", "deductDemoDetonator", 50, 0, Blocks::kCommon,
     Touch::kOverlapAlways, 0},
    {"object_it_DemoWire", "deductDemoWire", 50, 0, Blocks::kNothing, Touch::kGap, 2},
    {"object_it_GunPowder", "deductGunPowder", 50, 0, Blocks::kCommon, Touch::kGap, 2},
    {"object_item_droidbug", "deductbug", 45, 0, Blocks::kWide, Touch::kGap, 20},
    {"object_item_turretbug", "deductTurrbug", 45, 0, Blocks::kWide, Touch::kGap, 20},
    {"object_item_medicbug", "deductMedbug", 45, 0, Blocks::kWide, Touch::kGap, 20},
    {"object_item_guardbug", "deductGuardbug", 45, 0, Blocks::kWide, Touch::kNever, 0},
    {"o_it_sawfan", "deductsaw", 45, 0, Blocks::kWide, Touch::kHold40, 2},
    {"o_SoldierRecTicket", "deductRecTicket", 60, 0, Blocks::kCommon, Touch::kGap, 2},
    {"o_it_wrench", "deductwrench", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_it_assamo", "deductassammo", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_it_shotamo", "deductshotammo", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_it_snipamo", "deductsnipammo", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_it_handamo", "deducthandammo", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_healthitem", "deducthealth", 45, 0, Blocks::kSupply, Touch::kGap, 20},
    {"o_it_cash", "deductcash", 48, 0, Blocks::kSupply, Touch::kGap, 20},
}};

}  // namespace items_test
