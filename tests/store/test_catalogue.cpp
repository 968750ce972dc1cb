// The categories and their tiles: which tiles a category press builds and
// where, the one open category, the scroll arrows and their limits, and the
// tiles' highlight.

#include <cmath>
#include <string>
#include <vector>

#include "store/catalogue/product_tiles.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

// The expected contents of one category. The column shows six rows, so scroll_limit is the number
// of tiles beyond six: nine mines give 3, twelve explosives 6, and five droids or a single recruit
// ticket 0.
struct CategoryCase {
  int category;
  const char* button;
  std::vector<const char*> tiles;  // in row order
  int scroll_limit;
};

// Built on the first call and kept for the whole run, so the reference stays good. The tile order
// matters: the tests derive a tile's expected y from its index, and take front() and back() as the
// top and bottom rows.
const std::vector<CategoryCase>& categories() {
  static const std::vector<CategoryCase> c = {
      {0,
       "o_minelist",
       {"o_minetrade", "o_mmtrade", "o_twtrade", "o_cmtrade", "o_mntrade", "o_freezeminetrade",
        "o_poismtrade", "o_bmtrade", "o_fminetrade"},
       3},
      {1,
       "o_walllist",
       {"o_wstrade", "o_wftrade", "o_bftrade", "o_bricktrade", "o_wwalltrade", "o_cwalltrade",
        "o_mgatetrade", "o_mdoortrade"},
       2},
      {2,
       "o_turrentlist",
       {"o_turrtrade", "o_spturrtrade", "o_arrturrtrade", "o_homturrtrade", "o_minturrtrade",
        "o_lazturrtrade", "o_fireturrenttrade", "o_poisturrtrade", "o_smartturrtrade"},
       3},
      {3,
       "o_explolist",
       {"o_gastrade", "o_c4trade", "o_timerC4trade", "o_DominoC4trade", "o_exploShootertrade",
        "o_Stickybombstrade", "o_fireworkrockettrade", "o_lavabombstrade", "o_demolitionsticktrade",
        "o_demodetonatortrade", "o_demowiretrade", "o_gunpowdertrade"},
       6},
      {4,
       "o_droidlist",
       {"o_dbtrade", "o_turrentbugtrade", "o_guardbottrade", "o_medicbottrade", "o_sawfantrade"},
       0},
      {5, "o_recruitlist", {"o_solrectrade"}, 0},
      {6,
       "o_otherlist",
       {"o_wrenchtrade", "o_machamtrade", "o_shotamtrade", "o_snipamtrade", "o_handamtrade",
        "o_grenamtrade", "o_healthtrade"},
       1},
  };
  return c;
}

// All seven categories are pressed in turn on one open screen, so from the second press on, the
// counts also show that the previous category's tiles and buttons were removed.
TEST_F(Store, EachCategoryBuildsItsTilesInRowsWithTheirButtons) {
  open_store();
  for (const CategoryCase& c : categories()) {
    const long mark = sound_mark();
    choose(c.category);
    EXPECT_EQ(sounds_since(mark, "snd_bpress01"), 1) << c.button;
    EXPECT_EQ(open_category_now(), c.category) << c.button;
    std::vector<eng::Instance*> tiles;
    // The listed kinds are counted together through o_tradetile; one tile left over from the last
    // category would make the sizes differ.
    for (eng::Instance* t : battle::all_named(w(), "o_tradetile")) tiles.push_back(t);
    ASSERT_EQ(tiles.size(), c.tiles.size()) << c.button << ": the old category's tiles are gone";
    for (size_t k = 0; k < c.tiles.size(); ++k) {
      eng::Instance* t = battle::first_named(w(), c.tiles[k]);
      ASSERT_NE(t, nullptr) << c.tiles[k];
      EXPECT_EQ(view_x(*t), 389) << c.tiles[k];
      // Index 0 stands on row 1 at y 73. Rows past the sixth are built as well, below the column:
      // the twelfth explosive stands at 876.
      EXPECT_EQ(view_y(*t), 73.0 * static_cast<double>(k + 1)) << c.tiles[k];
      // 20 to the right of the tile's 389 is 409, the x that sub() taps, so this checks that a
      // tile lies under its - button.
      EXPECT_NE(w().at_point<store::ProductTile>(t->x + 20, t->y), nullptr)
          << "- on " << c.tiles[k];
    }
    EXPECT_EQ(battle::all_named(w(), "o_tradeadd").size(), c.tiles.size());
    EXPECT_EQ(battle::all_named(w(), "o_tradesub").size(), c.tiles.size());
    for (eng::Instance* b : battle::all_named(w(), "o_tradeadd")) {
      EXPECT_EQ(view_x(*b), 469);
      // This shows that a + stands on some row line, not on which one; the counts above give one +
      // for each tile.
      EXPECT_EQ(std::fmod(view_y(*b), 73.0), 0);
    }
    eng::Instance* bkg = battle::first_named(w(), "o_tradebkg");
    EXPECT_EQ(bkg->image_index, 1);
    EXPECT_EQ(bkg->image_blend, eng::c_black);
  }
}

// Eight presses are more than the largest limit, 6, so every category also gets presses past its
// end, in both directions.
TEST_F(Store, EachCategoryScrollsToItsLimitAndBack) {
  open_store();
  for (const CategoryCase& c : categories()) {
    choose(c.category);
    eng::Instance* last = battle::first_named(w(), c.tiles.back());
    for (int i = 0; i < 8; ++i) scroll_up();
    EXPECT_EQ(frame()->scroll, c.scroll_limit) << c.button;
    if (c.scroll_limit > 0) {
      // The last tile has moved up to the sixth row: the ninth mine goes from 657 to 73 * (9 - 3)
      // = 438. Categories of six tiles or fewer do not move, so their last tile stands higher and
      // is left out.
      EXPECT_EQ(view_y(*last), 438) << c.button;
    }
    // The first tile moves by the same amount, for the mines to 73 * (1 - 3) = -146, above the
    // view.
    EXPECT_EQ(view_y(*battle::first_named(w(), c.tiles.front())), 73.0 * (1 - c.scroll_limit));
    for (int i = 0; i < 8; ++i) scroll_down();
    EXPECT_EQ(frame()->scroll, 0) << c.button;
    EXPECT_EQ(view_y(*battle::first_named(w(), c.tiles.front())), 73);
  }
}

// No category is open at first, so there is nothing to scroll. Press and release are sent
// separately because the arrow's image is 1 just while it is held, and a whole tap would hide
// that.
TEST_F(Store, AScrollPressWithNothingToMoveStillShowsAndClicks) {
  open_store();
  const long mark = sound_mark();
  down(0, kUpX, kUpY);
  step();
  EXPECT_EQ(battle::first_named(w(), "o_tradeup")->image_index, 1);
  up(0);
  step();
  EXPECT_EQ(battle::first_named(w(), "o_tradeup")->image_index, 0);
  EXPECT_EQ(sounds_since(mark, "snd_bpress01"), 1);
  EXPECT_EQ(frame()->scroll, 0);
  choose(0);
  scroll_down();  // already at the top
  EXPECT_EQ(frame()->scroll, 0);
  EXPECT_EQ(view_y(*battle::first_named(w(), "o_minetrade")), 73);
}

// Pressing a different category rebuilds the column at scroll 0, while pressing the open one must
// leave scroll, tiles and buttons as they are.
TEST_F(Store, AnotherCategoryStartsUnscrolledAndTheOpenOneStaysPut) {
  selected()->cash = 1000;
  open_store();
  choose(3);
  // Six presses take the twelve explosives to their limit, so the 0 read after the change is a
  // real reset.
  for (int i = 0; i < 6; ++i) scroll_up();
  choose(0);
  EXPECT_EQ(frame()->scroll, 0);
  EXPECT_EQ(view_y(*battle::first_named(w(), "o_minetrade")), 73);
  choose(3);
  EXPECT_EQ(frame()->scroll, 0) << "reopened, it starts at the top again";

  scroll_up();
  // Tapped by place, because add("C4") would go through show(), which scrolls row 2 back to 0 and
  // so undoes the state under test.
  tap(kAddX, 73);  // row 2, the C4, moved up to row 1's place
  ASSERT_EQ(basket("C4"), 1);
  const long mark = sound_mark();
  choose(3);  // the open one again
  EXPECT_EQ(sounds_since(mark, "snd_bpress01"), 1);
  EXPECT_EQ(frame()->scroll, 1);
  EXPECT_EQ(view_y(*battle::first_named(w(), "o_c4trade")), 73);
  for (eng::Instance* b : battle::all_named(w(), "o_tradeadd")) EXPECT_EQ(b->image_index, 0);
  // Still one + for each of the twelve explosives: building the open category a second time
  // without removing the first set would leave 24.
  EXPECT_EQ(battle::all_named(w(), "o_tradeadd").size(), 12u);
  tap(kAddX, 73);
  EXPECT_EQ(basket("C4"), 2) << "the buttons stand on the same rows";
}

// The highlight follows the basket, which belongs to the frame, so it has to survive the tile
// being destroyed and built again.
TEST_F(Store, ATileLightsWhileItsProductIsInTheBasket) {
  selected()->cash = 1000;
  open_store();
  add("Claymore");
  step();
  eng::Instance* tile = battle::first_named(w(), "o_cmtrade");
  EXPECT_EQ(tile->image_index, 1);
  EXPECT_EQ(battle::first_named(w(), "o_twtrade")->image_index, 0);
  choose(1);
  choose(0);
  step();
  // Looked up afresh, since choosing category 1 destroyed the tile the old pointer named. From
  // here on category 0 stays open, so the pointer holds through sub, add and buy.
  tile = battle::first_named(w(), "o_cmtrade");
  EXPECT_EQ(tile->image_index, 1) << "the basket outlives the category";
  EXPECT_EQ(basket("Claymore"), 1);
  sub("Claymore");
  step();
  EXPECT_EQ(tile->image_index, 0);
  add("Claymore");
  buy();
  step();
  EXPECT_EQ(tile->image_index, 0) << "dark again once BUY has emptied the basket";
}

// Counts are looked up at exact view positions: x is 94 left of the tile's 389, y is 32 above the
// row's line. Two presses on the assault rounds, sold in units of 50, give "100".
TEST_F(Store, TheFirstTileDrawsEveryShownRowsCountBesideItsIcon) {
  selected()->cash = 1000;
  open_store();
  add("AssaultAmmo");
  add("AssaultAmmo");
  add("Health");
  step();
  // Health's row 7 is scrolled into view, so every row stands one up.
  EXPECT_EQ(text_at(389 - 94, 73 * 1 - 32), "100") << "assault rounds, row 2";
  // A shown row with nothing in the basket still draws its "0", unlike a row scrolled out, which
  // draws no text.
  EXPECT_EQ(text_at(389 - 94, 73 * 2 - 32), "0") << "shotgun shells, row 3";
  EXPECT_EQ(text_at(389 - 94, 73 * 6 - 32), "1") << "health packs, row 7";
  // Row 1 scrolled by 1 would have its count at y -32; text_at returns "" when no text was drawn
  // at that exact point.
  EXPECT_EQ(text_at(389 - 94, 73 * 0 - 32), "") << "the wrench's row is out of the column";
}

}  // namespace
