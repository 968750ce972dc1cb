// The trade frame's texts: the purse at the top right, the open category's
// title and its price list, label over price, read from the rules table.

#include <string>
#include <vector>

#include "battle/squad/select_ring.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

// Fixes the places the later tests read: cash at (610, 25), basket total at (610, 44), title at
// (125, 15) and first price row at (125, 50). The last two stay empty until a category is chosen.
TEST_F(Store, JustOpenedOnlyTheCashAndTheTotalShow) {
  selected()->cash = 340;
  open_store();
  step();
  EXPECT_EQ(text_at(610, 25), "340");
  EXPECT_EQ(text_at(610, 44), "0");
  EXPECT_EQ(text_at(125, 15), "");
  EXPECT_EQ(text_at(125, 50), "");
}

// One category's texts as drawn. Rows are compared whole, so brackets, spelling and price must all
// match.
struct ListCase {
  int category;
  const char* title;
  std::vector<const char*> rows;  // top to bottom, with the rules table's prices
};

// The lists are shown one after another on the same screen, with rows 30 apart from y 50 down.
TEST_F(Store, EachCategoryListsItsProductsAndPrices) {
  const std::vector<ListCase> lists = {
      {0,
       "MINES",
       {"<MINE>#20", "<MINI-MINE>#10", "<TRIP-WIRE>#30", "<CLAYMORE>#30", "<MINI-NUKE>#1000",
        "<FREEZE-MINE>#50", "<POISION-MINE>#40", "<BLADE-MINE>#50", "<FIRE-MINE>#60"}},
      {1,
       "WALLS",
       {"<SPIKE-FENCE>#100", "<WIRE-FENC>E#100", "<BARB-WIRE>#150", "<BRICKS>#150",
        "<WOOD-WALL>#20", "<CEMENT-WALL>#2000", "<METAL-GATE>#4000", "<METAL-DOOR>#2000"}},
      {2,
       "TURRETS",
       {"<TURRET>#2000", "<SPEAR-TURRET>#1500", "<ARROW-TURRET>#1000", "<MISSILE-TURRET>#3000",
        "<MINI-TURRET>#100", "<LAZER-TURRET>#200", "<FIRE-TURRET>#1000", "<POISION_TURRET>#400",
        "<SMART-TURRET>#1000"}},
      {3,
       "EXPLOSIVES",
       {"<GAS#50", "<C4>#30", "<TIMER-C4>#30", "<DOMINO-C4>#20", "<CANON>#500", "<STICKY-BOMB>#30",
        "<ROCKET>#10", "<LAVA-BOMB>#30", "<EXPLOSIVE-STICK>#10", "<DETONATOR>#50", "<WIRE>#10",
        "<GUNPOWDER>#10"}},
      {4,
       "MECHANICS",
       {"<BOMB-BUG>#50", "<TURRENT-BOT>#200", "<MEDIC-BOT>#1000", "<GUARD-BOT>#1000",
        "<SAWFAN>#200"}},
      {5, "RECRUITS", {"<RECRUIT-TICKET>#2000"}},
      {6,
       "OTHER",
       {"<WRENCH>#20", "<ASSUALT-AMMO>#20", "<SHOTGUN-AMMO>#30", "<SNIPER-AMMO>#50",
        "<HANDGUN-AMMO>#10", "<GRENADE>#50", "<HEALTH-PACKS>#500"}},
  };
  open_store();
  for (const ListCase& l : lists) {
    choose(l.category);
    step();
    EXPECT_EQ(text_at(125, 15), l.title);
    for (size_t r = 0; r < l.rows.size(); ++r) {
      EXPECT_EQ(text_at(125, 50 + 30 * static_cast<double>(r)), l.rows[r]) << l.title << " " << r;
    }
    // The place below the last row must be empty, which catches rows left from a longer list:
    // after the twelve explosives, the five mechanics leave y 200 blank.
    EXPECT_EQ(text_at(125, 50 + 30 * static_cast<double>(l.rows.size())), "") << l.title;
  }
}

// The price is changed from 50 to 55 before opening, so the row can show 55 just by reading the
// table.
TEST_F(Store, ThePriceListFollowsTheRulesTableAndStaysPutWhileTilesScroll) {
  set_price("gas_cost", 55);
  open_store();
  choose(3);
  step();
  EXPECT_EQ(text_at(125, 50), "<GAS#55");
  for (int i = 0; i < 4; ++i) scroll_up();
  EXPECT_EQ(text_at(125, 50), "<GAS#55");
  // The twelfth row, at 50 + 30 * 11 = 380, is listed although its tile is still out of the column
  // at scroll 4.
  EXPECT_EQ(text_at(125, 380), "<GUNPOWDER>#10");
}

// Press and release are stepped apart because they do different things: cash falls from 100 to 60
// at the press, and the total of 40 goes to 0 at the release.
TEST_F(Store, ThePurseFollowsBuyAndHidesWithoutASelectedSoldier) {
  selected()->cash = 100;
  open_store();
  add("Mine");
  add("Mine");
  step();
  EXPECT_EQ(text_at(610, 44), "40");
  down(0, kBuyX, kBuyY);
  step();
  EXPECT_EQ(text_at(610, 25), "60") << "paid at the press";
  EXPECT_EQ(text_at(610, 44), "40");
  up(0);
  step();
  EXPECT_EQ(text_at(610, 44), "0") << "emptied at the release";

  // Destroying the ring leaves no selected soldier, so both purse texts vanish. The title remains
  // because add("Mine") had opened category 0.
  w().each<battle::object_selectring>([](eng::Instance& r) { r.destroy(); });
  step();
  EXPECT_EQ(text_at(610, 25), "");
  EXPECT_EQ(text_at(610, 44), "");
  EXPECT_EQ(text_at(125, 15), "MINES") << "the list shows without a soldier";
}

}  // namespace
