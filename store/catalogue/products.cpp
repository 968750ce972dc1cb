/*
 * Joins the inventory's item kinds with the store's own table of labels, rows and units into one
 * fixed catalogue, and answers the store's questions about products, prices and the soldier being
 * served. The catalogue is built on first use and does not change afterwards, so pointers and
 * spans into it stay good. Prices are not part of it: they are read from the rules at each call.
 */
#include "store/catalogue/products.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"

namespace store {
namespace {

// What only the store knows of a kind, found by the kind's store tile; the
// rest (basket, price, soldier count, category) comes from the item kinds.
struct StoreFacts {
  // The key to the item kind's store_tile; it is matched by its text, so the order of the table is
  // free.
  const char* tile;
  // price_row shows the marks around the name, short_name drops them.
  const char* label;
  // Counts from 1 within the category and sets the tile's height; the tile in row 1 also draws the
  // icons and counts.
  int tile_row;
  // Differs from tile_row only for the guard and medic bots, which swap places 3 and 4.
  int list_row;
  // One press of + adds this many for a single price: 50 of the ASSUALT-AMMO, but one MINE.
  double unit;  // the ammunition sells by the box
};

// The table must fill all kProductCount entries: a missing one would leave a null tile name, which
// the text comparison in catalogue() cannot take.
constexpr std::array<StoreFacts, kProductCount> kFacts = {{
    {"o_minetrade", "<MINE>#", 1, 1, 1},
    {"o_mmtrade", "<MINI-MINE>#", 2, 2, 1},
    {"o_twtrade", "<TRIP-WIRE>#", 3, 3, 1},
    {"o_cmtrade", "<CLAYMORE>#", 4, 4, 1},
    {"o_mntrade", "<MINI-NUKE>#", 5, 5, 1},
    {"o_freezeminetrade", "<FREEZE-MINE>#", 6, 6, 1},
    {"o_poismtrade", "<POISION-MINE>#", 7, 7, 1},
    {"o_bmtrade", "<BLADE-MINE>#", 8, 8, 1},
    {"o_fminetrade", "<FIRE-MINE>#", 9, 9, 1},
    {"o_wstrade", "<SPIKE-FENCE>#", 1, 1, 1},
    {"o_wftrade", "<WIRE-FENC>E#", 2, 2, 1},
    {"o_bftrade", "<BARB-WIRE>#", 3, 3, 1},
    {"o_bricktrade", "<BRICKS>#", 4, 4, 1},
    {"o_wwalltrade", "<WOOD-WALL>#", 5, 5, 1},
    {"o_cwalltrade", "<CEMENT-WALL>#", 6, 6, 1},
    {"o_mgatetrade", "<METAL-GATE>#", 7, 7, 1},
    {"o_mdoortrade", "<METAL-DOOR>#", 8, 8, 1},
    {"o_turrtrade", "<TURRET>#", 1, 1, 1},
    {"o_spturrtrade", "<SPEAR-TURRET>#", 2, 2, 1},
    {"o_arrturrtrade", "<ARROW-TURRET>#", 3, 3, 1},
    {"o_homturrtrade", "<MISSILE-TURRET>#", 4, 4, 1},
    {"o_minturrtrade", "<MINI-TURRET>#", 5, 5, 1},
    {"o_lazturrtrade", "<LAZER-TURRET>#", 6, 6, 1},
    {"o_fireturrenttrade", "<FIRE-TURRET>#", 7, 7, 1},
    {"o_poisturrtrade", "<POISION_TURRET>#", 8, 8, 1},
    {"o_smartturrtrade", "<SMART-TURRET>#", 9, 9, 1},
    {"o_gastrade", "<GAS#", 1, 1, 1},
    {"o_c4trade", "<C4>#", 2, 2, 1},
    {"o_timerC4trade", "<TIMER-C4>#", 3, 3, 1},
    {"o_DominoC4trade", "<DOMINO-C4>#", 4, 4, 1},
    {"o_exploShootertrade", "<CANON>#", 5, 5, 1},
    {"o_Stickybombstrade", "<STICKY-BOMB>#", 6, 6, 1},
    {"o_fireworkrockettrade", "<ROCKET>#", 7, 7, 1},
    {"o_lavabombstrade", "<LAVA-BOMB>#", 8, 8, 1},
    {"o_demolitionsticktrade", "<EXPLOSIVE-STICK>#", 9, 9, 1},
    {"o_demodetonatortrade", "<DETONATOR>#", 10, 10, 1},
    {"o_demowiretrade", "<WIRE>#", 11, 11, 1},
    {"o_gunpowdertrade", "<GUNPOWDER>#", 12, 12, 1},
    {"o_dbtrade", "<BOMB-BUG>#", 1, 1, 1},
    {"o_turrentbugtrade", "<TURRENT-BOT>#", 2, 2, 1},
    {"o_guardbottrade", "<GUARD-BOT>#", 3, 4, 1},
    {"o_medicbottrade", "<MEDIC-BOT>#", 4, 3, 1},
    {"o_sawfantrade", "<SAWFAN>#", 5, 5, 1},
    {"o_solrectrade", "<RECRUIT-TICKET>#", 1, 1, 1},
    {"o_wrenchtrade", "<WRENCH>#", 1, 1, 1},
    {"o_machamtrade", "<ASSUALT-AMMO>#", 2, 2, 50},
    {"o_shotamtrade", "<SHOTGUN-AMMO>#", 3, 3, 30},
    {"o_snipamtrade", "<SNIPER-AMMO>#", 4, 4, 20},
    {"o_handamtrade", "<HANDGUN-AMMO>#", 5, 5, 20},
    {"o_grenamtrade", "<GRENADE>#", 6, 6, 1},
    {"o_healthtrade", "<HEALTH-PACKS>#", 7, 7, 1},
}};

// The position is the category number, which products take from their kind's page, so the order
// must follow the pages. The first figure equals the number of rows the category has above, 51 in
// all; the second is that figure less six, or 0 when there are fewer.
constexpr std::array<Category, kCategoryCount> kCategories = {{
    {"o_minelist", "MINES", 9, 3},
    {"o_walllist", "WALLS", 8, 2},
    {"o_turrentlist", "TURRETS", 9, 3},
    {"o_explolist", "EXPLOSIVES", 12, 6},
    {"o_droidlist", "MECHANICS", 5, 0},
    {"o_recruitlist", "RECRUITS", 1, 0},
    {"o_otherlist", "OTHER", 7, 1},
}};

// by_category points into all, so all must not grow or be copied once the lists are filled.
struct Catalogue {
  std::vector<Product> all;
  std::array<std::vector<const Product*>, kCategoryCount> by_category;
};

// A mismatch between the two tables throws at the first use instead of leaving a product without
// its facts.
const Catalogue& catalogue() {
  static const Catalogue c = [] {
    Catalogue out;
    for (const inventory::ItemKind& k : inventory::item_kinds()) {
      if (std::string_view(k.store_tile).empty()) continue;  // cash is not sold
      const StoreFacts* facts = nullptr;
      for (const StoreFacts& f : kFacts) {
        if (std::string_view(f.tile) == k.store_tile) facts = &f;
      }
      if (!facts) throw std::logic_error(std::string("no store facts for ") + k.name);
      // The index is the size before the push, so skipped kinds leave no gaps and products()[I]
      // always has index I, as ProductTileOf<I> and the makers' table require.
      out.all.push_back(Product{&k, static_cast<int>(out.all.size()), k.page, facts->tile_row,
                                facts->list_row, facts->label, facts->unit});
    }
    if (out.all.size() != kProductCount) throw std::logic_error("the store sells 51 products");
    // Pointers are taken only now that the vector is complete; a later push could move the
    // products away from under them.
    for (const Product& p : out.all) {
      auto& list = out.by_category[static_cast<size_t>(p.category)];
      list.push_back(&p);
    }
    for (auto& list : out.by_category) {
      // Item kinds may come in another order than the rows on screen.
      std::sort(list.begin(), list.end(),
                [](const Product* a, const Product* b) { return a->tile_row < b->tile_row; });
    }
    return out;
  }();
  return c;
}

}  // namespace

std::span<const Product> products() { return catalogue().all; }

// Expects the item kind's name, not its tile's; null also for a kind that is not sold, such as
// cash.
const Product* find_product(const std::string& kind_name) {
  for (const Product& p : products()) {
    if (kind_name == p.kind->name) return &p;
  }
  return nullptr;
}

// Throws for a number out of range, negative ones included, whereas category_products answers with
// an empty list.
const Category& category(int c) { return kCategories.at(static_cast<size_t>(c)); }

std::span<const Product* const> category_products(int c) {
  if (c < 0 || c >= kCategoryCount) return {};
  return catalogue().by_category[static_cast<size_t>(c)];
}

double price(eng::World& w, const Product& p) {
  // The rules table is the one place prices live; without it nothing is sold
  // for free, so the inventory's figure stands in.
  battle::o_items_control* rules = w.first<battle::o_items_control>();
  return rules ? battle::field_or(*rules, p.kind->price_name, p.kind->price) : p.kind->price;
}

std::string price_row(eng::World& w, const Product& p) {
  return std::string(p.label) + eng::format_real(price(w, p));
}

// "<MINE>#" becomes "MINE"; the marks are dropped wherever they stand.
std::string short_name(const Product& p) {
  std::string out;
  for (const char* c = p.label; *c; ++c) {
    if (*c != '<' && *c != '>' && *c != '#') out += *c;
  }
  return out;
}

// Null without a ring as well as without a soldier at its position, so callers test only the
// result. It is looked up afresh each time, since the ring can move between presses.
battle::object_sol_idle* soldier_under_ring(eng::World& w) {
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  return ring ? w.at_point<battle::object_sol_idle>(ring->x, ring->y) : nullptr;
}

}  // namespace store
