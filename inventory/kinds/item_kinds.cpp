/*
 * Holds the table of item kinds and answers questions about it by name, by page and by the cells
 * that exist in the world. The lookups hand out pointers and spans into the table, or into page
 * lists built from it once, and never copies, so a kind is identified by the address of its row.
 * Table order matters, because the page lists inherit it. The engine's kind ids are found by name
 * when first asked for and kept in two arrays that run parallel to the table.
 */
#include "inventory/kinds/item_kinds.h"

#include <cmath>
#include <vector>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/panel/inv_cell.h"

namespace inventory {
namespace {

using S = battle::object_sol_idle;

// name, page, row, cell, count, latch, placed object, install flag, option
// string, price, placement unit, store tile, basket, thrown
constexpr std::array<ItemKind, kKindCount> kKinds = {{
    {"Mine", 0, 1, "object_mine", &S::mine, "mine", &S::minemade, "minemade", "object_item_mine",
     "deductmine", "Mine", "mine_cost", 20, 1, "o_minetrade", "mine", false},
    {"MiniMine", 0, 2, "object_mini_mines", &S::minimine, "minimine", &S::m_minemade, "m_minemade",
     "object_item_minimine", "deductminimine", "MiniMine", "minimine_cost", 10, 1, "o_mmtrade",
     "mmine", false},
    {"TripWire", 0, 3, "object_tripwire", &S::tripwire, "tripwire", &S::t_wiremade, "t_wiremade",
     "object_item_tripwire", "deducttripwire", "TripWire", "tripwire_cost", 30, 1, "o_twtrade",
     "twire", false},
    {"Claymore", 0, 4, "object_claymore", &S::claymore, "claymore", &S::claymoremade,
     "claymoremade", "object_item_claymore", "deductclaymore", "Claymore", "claymore_cost", 30, 1,
     "o_cmtrade", "cmore", false},
    {"MiniNuke", 0, 5, "object_mininuke", &S::mininuke, "mininuke", &S::m_nukesmade, "m_nukesmade",
     "object_item_mininuke", "deductmininuke", "MiniNuke", "mininuke_cost", 1000, 1, "o_mntrade",
     "mnuke", false},
    {"FreezeMine", 0, 6, "o_frezmine", &S::fremine, "fremine", &S::m_freezeMade, "m_freezeMade",
     "object_item_freezemine", "deductfreezemine", "FreezeMine", "freezemine_cost", 50, 1,
     "o_freezeminetrade", "freezemine", false},
    {"PoisionMine", 0, 7, "o_poismine", &S::poimine, "poimine", &S::m_poisMade, "m_poisMade",
     "object_item_poisionmine", "deductpoisionmine", "PoisionMine", "poisionmine_cost", 40, 1,
     "o_poismtrade", "pmine", false},
    {"BladeMine", 0, 8, "o_blademine", &S::blamine, "blamine", &S::m_bladeMade, "m_bladeMade",
     "object_item_blademine", "deductblademine", "BladeMine", "blademine_cost", 50, 1, "o_bmtrade",
     "bmine", false},
    {"FireMine", 0, 9, "o_firemine", &S::firmine, "firmine", &S::m_fireMade, "m_fireMade",
     "object_item_firemine", "deductfiremine", "FireMine", "firemine_cost", 60, 1, "o_fminetrade",
     "firemine", false},
    {"WoodSpike", 1, 1, "object_woodspikes", &S::woodspike, "woodspike", &S::w_spikemade,
     "w_spikemade", "object_item_woodspike", "deductwoodspike", "WoodSpike", "woodspike_cost", 100,
     1, "o_wstrade", "wspike", false},
    {"WireFence", 1, 2, "object_wirefence", &S::wirefence, "wirefence", &S::w_fencemade,
     "w_fencemade", "object_item_wirefence", "deductwirefence", "WireFence", "wirefence_cost", 100,
     1, "o_wftrade", "wfence", false},
    {"BarbedFence", 1, 3, "object_barbedfence", &S::barbedfence, "barbedfence", &S::b_fencemade,
     "b_fencemade", "object_item_barbedfence", "deductbarbfence", "BarbedFence", "barbedfence_cost",
     150, 1, "o_bftrade", "bfence", false},
    {"Bricks", 1, 4, "object_brick", &S::brick, "brick", &S::brickmade, "brickmade", "o_it_brick",
     "deductwirefence", "Bricks", "brickcost", 150, 1, "o_bricktrade", "brick", false},
    {"WoodWall", 1, 5, "o_woodwall", &S::wowall, "wowall", &S::wwallmade, "wwallmade",
     "o_it_woodwall", "deduct_wwall", "WoodWall", "wwallcost", 20, 1, "o_wwalltrade", "wwall",
     false},
    {"CementWall", 1, 6, "o_cementwall", &S::cemwall, "cemwall", &S::cemwallmade, "cemwallmade",
     "o_it_cemwall", "deduct_cemwall", "CementWall", "cwallcost", 2000, 1, "o_cwalltrade", "cwall",
     false},
    {"MetalGate", 1, 7, "o_metalgate", &S::metgate, "metgate", &S::mgatemade, "mgatemade",
     "o_it_metgate", "deduct_metgate", "MetalGate", "mgatecost", 4000, 1, "o_mgatetrade", "mgate",
     false},
    {"MetalDoor", 1, 8, "o_metaldoor", &S::metdoor, "metdoor", &S::mdoormade, "mdoormade",
     "o_it_metdoor", "deduct_metdoor", "MetalDoor", "mdoorcost", 2000, 1, "o_mdoortrade", "mdoor",
     false},
    {"Turret", 2, 1, "object_turrent", &S::turrent, "turrent", &S::turrentmade, "turrentmade",
     "object_item_turrent", "deductturrent", "Turret", "turrent_cost", 2000, 1, "o_turrtrade",
     "turr", false},
    {"SpearTurret", 2, 2, "object_spiketurrent", &S::spiketurrent, "spiketurrent",
     &S::s_turrentmade, "s_turrentmade", "object_item_spturrent", "deductspturrent", "SpearTurret",
     "spiketurrent_cost", 1500, 1, "o_spturrtrade", "sturr", false},
    {"ArrowTurret", 2, 3, "object_arrowturrent", &S::arrowturrent, "arrowturrent",
     &S::a_turrentmade, "a_turrentmade", "object_item_arrturrent", "deductarrturrent",
     "ArrowTurret", "arrowturrent_cost", 1000, 1, "o_arrturrtrade", "aturr", false},
    {"HomingTurret", 2, 4, "object_homingturrent", &S::homingturrent, "homingturrent",
     &S::h_turrentmade, "h_turrentmade", "object_item_homturrent", "deducthomturrent",
     "HomingTurret", "homingturrent_cost", 3000, 1, "o_homturrtrade", "hturr", false},
    {"MiniTurret", 2, 5, "o_miniturr", &S::minturr, "minturr", &S::mini_turrmade, "mini_turrmade",
     "object_item_miniturrent", "deductMiniTurr", "MiniTurret", "miniTurret_Cost", 100, 1,
     "o_minturrtrade", "minturr", false},
    {"LazerTurret", 2, 6, "o_lazturr", &S::lazturr, "lazturr", &S::laz_turrmade, "laz_turrmade",
     "object_item_lazerturrent", "deductLazTurr", "LazerTurret", "lazerTurret_Cost", 200, 1,
     "o_lazturrtrade", "lazturr", false},
    {"FireTurret", 2, 7, "o_fireturr", &S::fireturr, "fireturr", &S::fir_turrmade, "fir_turrmade",
     "object_item_fireturrent", "deductFireTurr", "FireTurret", "fireTurret_Cost", 1000, 1,
     "o_fireturrenttrade", "fireturr", false},
    {"PoisionTurret", 2, 8, "o_poisturr", &S::poiturr, "poiturr", &S::poi_turrmade, "poi_turrmade",
     "object_item_poisionturrent", "deductPoiTurr", "PoisionTurret", "poisionTurret_Cost", 400, 1,
     "o_poisturrtrade", "poiturr", false},
    {"SmartTurret", 2, 9, "o_smaturr", &S::smaturr, "smaturr", &S::sma_turrmade, "sma_turrmade",
     "object_item_smartturrent", "deductSmartTurr", "SmartTurret", "smartTurret_Cost", 1000, 1,
     "o_smartturrtrade", "smartTurr", false},
    {"Gas", 3, 1, "object_gas", &S::gas, "gas", &S::gasmade, "gasmade", "object_it_gas",
     "deductgas", "Gas", "gas_cost", 50, 1, "o_gastrade", "gas", false},
    {"C4", 3, 2, "object_c4", &S::c4, "c4", &S::c4made, "c4made", "object_it_C4", "deductC4", "C4",
     "c4_cost", 30, 1, "o_c4trade", "c4", false},
    {"TimerC4", 3, 3, "object_timer_c4", &S::time_c4, "time_c4", &S::timerc4made, "timerc4made",
     "object_it_TimerC4", "deductTimerC4", "TimerC4", "timerC4_cost", 30, 1, "o_timerC4trade",
     "timerc4", false},
    {"DominoC4", 3, 4, "object_dom_c4", &S::domi_c4, "domi_c4", &S::domc4made, "domc4made",
     "object_it_DominoC4", "deductDominoC4", "DominoC4", "dominoC4_cost", 20, 1, "o_DominoC4trade",
     "dominoc4", false},
    {"ExploShooter", 3, 5, "object_expl_shooter", &S::exp_shoot, "exp_shoot", &S::expshmade,
     "expshmade", "object_it_ExpShooter", "deductExpShooter", "ExploShooter", "expl_Shooter_cost",
     500, 1, "o_exploShootertrade", "expshooter", false},
    {"StickBomb", 3, 6, "object_stic_bombs", &S::sti_bomb, "sti_bomb", &S::stickbmade, "stickbmade",
     "object_it_StickBomb", "deductStickbomb", "StickBomb", "stickybomb_cost", 30, 1,
     "o_Stickybombstrade", "sticbombs", false},
    {"FireRocket", 3, 7, "object_firework", &S::firework, "firework", &S::firerocketmade,
     "firerocketmade", "object_it_FireRocket", "deductFireRocket", "FireRocket", "firework_cost",
     10, 1, "o_fireworkrockettrade", "firerocket", false},
    {"LavaBomb", 3, 8, "object_lav_bombs", &S::lav_bomb, "lav_bomb", &S::lavbombmade, "lavbombmade",
     "object_it_LavaBomb", "", "", "lavabomb_cost", 30, 1, "o_lavabombstrade", "lavbomb", true},
    {"DemoStick", 3, 9, "object_dem_stick", &S::dem_stick, "dem_stick", &S::demostickmade,
     "demostickmade", "object_it_DemoStick", "deductDemoStick", "DemoStick", "demoStick_cost", 10,
     1, "o_demolitionsticktrade", "demostick", false},
    {"DemoDetonator", 3, 10, "object_dem_deton", &S::dem_deton, "dem_deton", &S::demodetonmade,
     "demodetonmade", "object_it_DemoDetonator", "deductDemoDetonator", "DemoDetonator",
     "demoDetonator_cost", 50, 1, "o_demodetonatortrade", "demodetonator", false},
    {"DemoWire", 3, 11, "object_dem_wire", &S::dem_wire, "dem_wire", &S::demowiremade,
     "demowiremade", "object_it_DemoWire", "deductDemoWire", "DemoWire", "demoWire_cost", 10, 1,
     "o_demowiretrade", "demowire", false},
    {"Gunpowder", 3, 12, "object_gunpowder", &S::gunpow, "gunpow", &S::gunpowmade, "gunpowmade",
     "object_it_GunPowder", "deductGunPowder", "Gunpowder", "gunpowder_cost", 10, 1,
     "o_gunpowdertrade", "gpowder", false},
    {"DroidBug", 4, 1, "object_droidbug", &S::droidbug, "droidbug", &S::d_bugmade, "d_bugmade",
     "object_item_droidbug", "deductbug", "DroidBug", "droidbug_cost", 50, 1, "o_dbtrade", "dbug",
     false},
    {"TurretBot", 4, 2, "object_turrentbug", &S::turr_bug, "turr_bug", &S::tbugmade, "tbugmade",
     "object_item_turretbug", "deductTurrbug", "", "turretbot_cost", 200, 1, "o_turrentbugtrade",
     "turrbug", false},
    {"MedicBot", 4, 3, "object_medicbot", &S::med_bot, "med_bot", &S::medicmade, "medicmade",
     "object_item_medicbug", "deductMedbug", "", "medicbot_cost", 1000, 1, "o_medicbottrade",
     "medicBug", false},
    {"GuardBot", 4, 4, "object_guardbot", &S::gua_bot, "gua_bot", &S::guardbotmade, "guardbotmade",
     "object_item_guardbug", "deductGuardbug", "", "guardbot_cost", 1000, 1, "o_guardbottrade",
     "guardBug", false},
    {"SawFan", 4, 5, "object_sawfan", &S::sawfan, "sawfan", &S::sawfanmade, "sawfanmade",
     "o_it_sawfan", "deductsaw", "", "sawfan_cost", 200, 1, "o_sawfantrade", "sawfan", false},
    {"RecruitTicket", 5, 1, "object_recruitticket", &S::recruitticket, "recruitticket",
     &S::r_tickmade, "r_tickmade", "o_SoldierRecTicket", "deductRecTicket", "", "solrecruit_cost",
     2000, 1, "o_solrectrade", "srec", false},
    {"Wrench", 6, 1, "object_wrench", &S::wrench, "wrench", &S::wrenchmade, "wrenchmade",
     "o_it_wrench", "deductwrench", "Wrench", "wrench_cost", 20, 1, "o_wrenchtrade", "wrench",
     false},
    {"AssaultAmmo", 6, 2, "object_machineammo", &S::machineammo, "machineammo", &S::mach_ammomade,
     "mach_ammomade", "o_it_assamo", "deductassammo", "AssaultAmmo", "machammo_cost", 20, 50,
     "o_machamtrade", "mgunammo", false},
    {"ShotAmmo", 6, 3, "object_shotgunammo", &S::shotgunammo, "shotgunammo", &S::shot_ammomade,
     "shot_ammomade", "o_it_shotamo", "deductshotammo", "ShotAmmo", "shotammo_cost", 30, 10,
     "o_shotamtrade", "sgunammo", false},
    {"SniperAmmo", 6, 4, "object_sniperammo", &S::sniperammo, "sniperammo", &S::snip_ammomade,
     "snip_ammomade", "o_it_snipamo", "deductsnipammo", "SniperAmmo", "snipammo_cost", 50, 10,
     "o_snipamtrade", "snammo", false},
    {"HandAmmo", 6, 5, "object_handgunammo", &S::handgunammo, "handgunammo", &S::hand_ammomade,
     "hand_ammomade", "o_it_handamo", "deducthandammo", "HandAmmo", "handammo_cost", 10, 50,
     "o_handamtrade", "hgunammo", false},
    {"Grenade", 6, 6, "object_grenadeamount", &S::grenade, "grenade", &S::gren_amountmade,
     "gren_amountmade", "o_it_grenade", "", "", "grenade_cost", 50, 1, "o_grenamtrade", "gammo",
     true},
    {"Health", 6, 7, "o_healthamount", &S::healthitem, "healthitem", &S::heal_amountmade,
     "heal_amountmade", "o_healthitem", "deducthealth", "Health", "healitem_cost", 500, 1,
     "o_healthtrade", "heal", false},
    {"Cash", 6, 8, "o_cashamount", &S::cash, "cash", &S::cash_amountmade, "cash_amountmade",
     "o_it_cash", "deductcash", "Cash", "", 0, 100, "", "", false},
}};

// Indexed by the page numbers used in kKinds, so the order must match them: SawFan has page 4 and
// appears under MECHANIC. Raising kPageCount without adding a title here still compiles, but
// leaves a null pointer at the end that page_title would return. object_inv::kPages repeats the
// count and has to change with it.
constexpr std::array<const char*, kPageCount> kTitles = {
    "MINE", "WALL", "TURRET", "EXPLOSIVE", "MECHANIC", "RECRUIT", "OTHER"};

// Two orderings of the same kinds for each page. The entries point at rows of kKinds, which last
// as long as the program, so nothing here owns an item.
struct Pages {
  std::array<std::vector<const ItemKind*>, kPageCount> rows, selection;
};

const Pages& pages() {
  // Built on the first call and constant afterwards. The vectors are never resized again, so the
  // spans that page_kinds and page_selection_order return stay valid.
  static const Pages p = [] {
    Pages out;
    // Nothing sorts by the row field: a page's kinds come out in row order only because kKinds
    // lists them that way. Mine to FireMine, rows 1 to 9, become the nine entries of page 0. The
    // page is used as an index without a check, so each table row needs one from 0 to 6.
    for (const ItemKind& k : kKinds) out.rows[static_cast<size_t>(k.page)].push_back(&k);
    for (int page = 0; page < kPageCount; ++page) {
      auto& order = out.selection[static_cast<size_t>(page)];
      // This copies the row order into the selection list. Since order refers to the selection and
      // not to the rows, lead below can rearrange it while page_kinds still reports the plain row
      // order.
      order = out.rows[static_cast<size_t>(page)];
      // The presses that two neighbouring cells share go to these first.
      const auto lead = [&order](std::vector<std::string_view> first) {
        // The named kinds go first, in the order they are named, and the others follow in the
        // order they had. A name that is not on the page is skipped. A name given twice would put
        // its kind in the list twice, so the names must be distinct.
        std::vector<const ItemKind*> sorted;
        for (std::string_view n : first) {
          for (const ItemKind* k : order) {
            // One side is a string_view, so this compares the characters and not the addresses of
            // the two strings.
            if (n == k->name) sorted.push_back(k);
          }
        }
        // The second pass adds the kinds the first one left out, so that no cell of the page is
        // lost to presses.
        for (const ItemKind* k : order) {
          bool led = false;
          for (std::string_view n : first) led = led || n == k->name;
          if (!led) sorted.push_back(k);
        }
        // Replaced only now, because both passes read the old order.
        order = sorted;
      };
      // Turns DroidBug, TurretBot, MedicBot, GuardBot, SawFan into SawFan, DroidBug, TurretBot,
      // MedicBot, GuardBot.
      if (page == 4) lead({"SawFan"});
      // Grenade is row 6, ahead of Health and Cash, and is moved last by being the one kind not
      // named. A kind added to this page and not named here would also end up behind Cash, in
      // table order with Grenade.
      if (page == 6)
        lead({"Wrench", "AssaultAmmo", "ShotAmmo", "SniperAmmo", "HandAmmo", "Health", "Cash"});
    }
    return out;
  }();
  return p;
}

}  // namespace

namespace {

// Kind ids by row, looked up once they are registered.
eng::KindId cached(std::array<eng::KindId, kKindCount>& ids, const ItemKind& k, const char* name) {
  // The row number comes from subtracting addresses: TripWire, the third row, gives 2. This works
  // only for an ItemKind that is itself an element of kKinds; a copy held elsewhere would give a
  // meaningless index.
  eng::KindId& id = ids[static_cast<size_t>(&k - kKinds.data())];
  // Only a successful lookup sticks. If the name is not registered yet, the slot keeps kNoKind and
  // the next call searches again, so asking too early does no lasting harm.
  if (id == eng::kNoKind) id = eng::Kinds::find(name);
  return id;
}

// Filled explicitly, since cached takes any value other than kNoKind for an id it has already
// found.
std::array<eng::KindId, kKindCount> cell_ids = [] {
  std::array<eng::KindId, kKindCount> a;
  a.fill(eng::kNoKind);
  return a;
}();
// Starts as a copy of the still empty cell_ids, which relies on that array being defined first:
// variables in one source file are initialised from top to bottom. The arrays are separate because
// each row has two ids, such as object_mine for the cell of Mine and object_item_mine for what it
// places.
std::array<eng::KindId, kKindCount> object_ids = cell_ids;

}  // namespace

eng::KindId ItemKind::cell_kind() const { return cached(cell_ids, *this, cell); }
// For the thrown kinds this is the bomb itself rather than a ghost, found in the same way.
eng::KindId ItemKind::object_kind() const { return cached(object_ids, *this, placed_object); }

std::span<const ItemKind> item_kinds() { return kKinds; }

// Matches the name field exactly, including case and the table's own spelling: "Turret" is found,
// but "turrent", which is that row's count name, is not. The result is null for an unknown name,
// so callers have to test it.
const ItemKind* find_kind(std::string_view name) {
  for (const ItemKind& k : kKinds) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

const char* page_title(int page) {
  // A page out of range gives an empty string and not null, so the result can be turned into a
  // string_view without a test.
  return page >= 0 && page < kPageCount ? kTitles[static_cast<size_t>(page)] : "";
}

std::span<const ItemKind* const> page_kinds(int page) {
  // The range test has to come before the cast, as -1 would turn into a huge index. A bad page
  // gives an empty span, over which a loop simply does nothing.
  if (page < 0 || page >= kPageCount) return {};
  return pages().rows[static_cast<size_t>(page)];
}

// Holds the same kinds as page_kinds, and differs in order only on pages 4 and 6. Use this one to
// decide which cell takes a press, and page_kinds for the layout by row.
std::span<const ItemKind* const> page_selection_order(int page) {
  if (page < 0 || page >= kPageCount) return {};
  return pages().selection[static_cast<size_t>(page)];
}

const ItemKind* lit_kind(eng::World& w) {
  for (InvCell* c : w.all<InvCell>()) {
    // Cells that are no longer alive are passed over even if they still show frame 1. The frame is
    // rounded, so 0.6 counts as lit and 1.5 does not. If several cells are lit, the first in the
    // world's order wins.
    if (c->alive() && std::lround(c->image_index) == 1) return &c->item();
  }
  return nullptr;
}

eng::Instance* cell_of(eng::World& w, const ItemKind& k) {
  for (InvCell* c : w.all<InvCell>()) {
    // Compares addresses and not names, so k must be the table's own row, as find_kind and the
    // page lists return it. A copy of a row would match no cell and give null.
    if (c->alive() && &c->item() == &k) return c;
  }
  return nullptr;
}

}  // namespace inventory
