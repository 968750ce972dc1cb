// The open inventory: its panel, pages, scrolling and the counts beside the
// cells, driven through the first finger.

#include <algorithm>
#include <set>

#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// The cells of each page, row 1 first.
const std::vector<std::vector<std::string>> kPageCells = {
    {"object_mine", "object_mini_mines", "object_tripwire", "object_claymore", "object_mininuke",
     "o_frezmine", "o_poismine", "o_blademine", "o_firemine"},
    {"object_woodspikes", "object_wirefence", "object_barbedfence", "object_brick", "o_woodwall",
     "o_cementwall", "o_metalgate", "o_metaldoor"},
    {"object_turrent", "object_spiketurrent", "object_arrowturrent", "object_homingturrent",
     "o_miniturr", "o_lazturr", "o_fireturr", "o_poisturr", "o_smaturr"},
    {"object_gas", "object_c4", "object_timer_c4", "object_dom_c4", "object_expl_shooter",
     "object_stic_bombs", "object_firework", "object_lav_bombs", "object_dem_stick",
     "object_dem_deton", "object_dem_wire", "object_gunpowder"},
    {"object_droidbug", "object_turrentbug", "object_medicbot", "object_guardbot", "object_sawfan"},
    {"object_recruitticket"},
    {"object_wrench", "object_machineammo", "object_shotgunammo", "object_sniperammo",
     "object_handgunammo", "object_grenadeamount", "o_healthamount", "o_cashamount"},
};

// Walks the table and not the screen, so the result comes out in table order. Comparing it with
// one page's list shows that the whole page is there and that no cell of another page is left in
// the world.
std::vector<std::string> shown_cells(eng::World& w) {
  std::vector<std::string> out;
  for (const auto& page : kPageCells) {
    for (const std::string& cell : page) {
      if (battle::exists_named(w, cell)) out.push_back(cell);
    }
  }
  return out;
}

using Panel = Inventory;

TEST_F(Panel, OpeningBuildsThePanelItsButtonsAndThePageCellsInRowOrder) {
  open_inventory();
  EXPECT_TRUE(battle::exists_named(w(), "object_inv_frame"));
  for (const char* b : {"object_inv_scrollright", "object_inv_scrollleft", "object_inv_scrollup",
                        "object_inv_scrolldown"}) {
    EXPECT_TRUE(battle::exists_named(w(), b)) << b;
  }
  // Proves which cells exist, not where they stand; the loop over the rows below checks the order
  // on screen.
  EXPECT_EQ(shown_cells(w()), kPageCells[0]);
  // The panel at view (736, 420); row k of the column 65 pixels below row k-1,
  // row 1 at 52.
  eng::Instance* panel = battle::first_named(w(), "object_inv_frame");
  EXPECT_EQ(view_x(*panel), 736);
  EXPECT_EQ(view_y(*panel), 420);
  for (size_t r = 0; r < kPageCells[0].size(); ++r) {
    eng::Instance* c = battle::first_named(w(), kPageCells[0][r]);
    EXPECT_EQ(view_x(*c), 736);
    // Rows count from 0 here: the first cell is at 52, the seventh at 52 + 65 * 6 = 442 and the
    // ninth at 52 + 65 * 8 = 572.
    EXPECT_EQ(view_y(*c), 52 + 65.0 * static_cast<double>(r)) << kPageCells[0][r];
  }
}

TEST_F(Panel, PagingRunsThroughAllSevenPagesAndWrapsBothWays) {
  open_inventory();
  for (int page = 1; page <= 7; ++page) {
    press(kNextX, kNextY);
    // Six frames cover the button's whole cycle, five pressed and one idle, so the next press
    // meets a button at rest.
    step(6);
    // The seventh press takes page 6 to 7 % 7 = 0, the first page; the press on the other button
    // after the loop then wraps from 0 back to 6.
    EXPECT_EQ(inv()->page, page % 7);
    EXPECT_EQ(shown_cells(w()), kPageCells[static_cast<size_t>(page % 7)]) << page;
  }
  press(kPrevX, kPrevY);
  step(6);
  EXPECT_EQ(inv()->page, 6);
  EXPECT_EQ(shown_cells(w()), kPageCells[6]);
}

// A finger held on a page or scroll button acts, shows the button pressed
// for five frames, idle for one, and acts again.
struct HeldButton {
  // Also becomes the suffix of the test's name, so it may hold only letters, digits and
  // underscores and must differ between rows.
  const char* button;
  double x, y;
  const char* owner;  // whose field counts the actions
  const char* counter;
};

// GoogleTest finds this by argument lookup and prints the button's name for a failing row in place
// of the struct's raw bytes.
void PrintTo(const HeldButton& b, std::ostream* os) { *os << b.button; }

class HeldOnAButton : public Inventory, public ::testing::WithParamInterface<HeldButton> {};

// An action on frame 2 shows the pressed image on frames 2 to 6 and the idle one on 7, and the
// next action falls on 8. Fourteen frames hold three actions, which keeps the scroll number at 3,
// below its limit of 6, where a further action would no longer change the counter.
TEST_P(HeldOnAButton, ItRepeatsEverySixFramesShowingItsIdleFrameBetween) {
  const HeldButton& b = GetParam();
  open_inventory();
  eng::Instance* button = battle::first_named(w(), b.button);
  ASSERT_NE(button, nullptr);
  down(0, b.x, b.y);
  std::vector<int> acted_at, idle_at;
  double count = field(b.owner, b.counter);
  for (int f = 1; f <= 14; ++f) {
    step();
    // The counter is compared with the frame before, so each change is logged once, on the frame
    // it happens.
    if (field(b.owner, b.counter) != count) acted_at.push_back(f);
    count = field(b.owner, b.counter);
    // Idle frames before the first action are left out: on frame 1 the button has not reacted yet
    // and would otherwise be logged.
    if (!acted_at.empty() && std::lround(button->image_index) == 0) idle_at.push_back(f);
  }
  up(0);
  // Seven frames outlast one period of six, so a repeat still pending after the finger lifts, due
  // on frame 20, would show up in the count below.
  step(7);
  EXPECT_EQ(acted_at, (std::vector<int>{2, 8, 14}));
  EXPECT_EQ(idle_at, (std::vector<int>{7, 13}));
  EXPECT_EQ(std::lround(button->image_index), 0);
  EXPECT_EQ(field(b.owner, b.counter), count) << "nothing more once the finger is up";
}

// One page button and one scroll button stand for the two groups; their counters live on different
// objects, hence the owner in each row.
INSTANTIATE_TEST_SUITE_P(PageAndScroll, HeldOnAButton,
                         ::testing::Values(HeldButton{"object_inv_scrollright", kNextX, kNextY,
                                                      "object_inv", "page"},
                                           HeldButton{"object_inv_scrollup", kUpX, kUpY,
                                                      "object_inv_frame", "scrollnumber"}),
                         [](const auto& row) { return std::string(row.param.button); });

TEST_F(Panel, ScrollingMovesTheColumnWithinItsSixStepsAndAPageChangeReturnsItToTheTop) {
  open_inventory();
  // Indexed by the scroll number. The steps are uneven, 61, then 67, then 64 four times, so the
  // positions are listed and not computed.
  const std::vector<double> ys = {420, 359, 292, 228, 164, 100, 36};
  eng::Instance* panel = battle::first_named(w(), "object_inv_frame");
  // Seven presses, one more than there are steps: the last must leave the number at 6 and the
  // panel at 36.
  for (int s = 1; s <= 7; ++s) {
    press(kUpX, kUpY);
    step(6);
    EXPECT_EQ(field("object_inv_frame", "scrollnumber"), std::min(s, 6));
    EXPECT_EQ(view_y(*panel), ys[static_cast<size_t>(std::min(s, 6))]);
  }
  // Row 9 of the mines' page comes up from below the page buttons.
  ASSERT_TRUE(battle::exists_named(w(), "o_firemine"));
  // Cells keep their distance from the panel: row 9 starts at 572 with the panel at 420, which is
  // 152 below it, and so ends at 36 + 152 = 188.
  EXPECT_EQ(view_y(*battle::first_named(w(), "o_firemine")), 36 + 152);
  press(kDownX, kDownY);
  step(6);
  EXPECT_EQ(field("object_inv_frame", "scrollnumber"), 5);
  // The column stands at step 5 here, so a reset to 0 can be told from a column that never moved.
  press(kNextX, kNextY);
  step(6);
  EXPECT_EQ(field("object_inv_frame", "scrollnumber"), 0);
}

TEST_F(Panel, ClosingRemovesEveryPartAndReopeningShowsTheSamePageAtTheTop) {
  open_inventory();
  // Page and scroll are both moved off their starting values, so that after reopening a kept page
  // 3 and a scroll back at 0 are each visible results.
  go_to_page(3);
  scroll_to(2);
  close_inventory();
  step(2);
  EXPECT_FALSE(battle::exists_named(w(), "object_inv_frame"));
  EXPECT_TRUE(shown_cells(w()).empty());
  EXPECT_FALSE(battle::exists_named(w(), "object_inv_scrollright"));
  EXPECT_FALSE(battle::exists_named(w(), "object_inv_scrollup"));
  open_inventory();
  EXPECT_EQ(inv()->page, 3);
  EXPECT_EQ(field("object_inv_frame", "scrollnumber"), 0);
  EXPECT_EQ(shown_cells(w()), kPageCells[3]);
}

// The drawn texts of the last frame at view x 745: the counts beside the cells.
std::vector<std::pair<double, std::string>> counts(eng::World& w) {
  std::vector<std::pair<double, std::string>> out;
  for (const eng::DrawnText& t : w.drawn_texts()) {
    // The label INV can share this x and is no count, so it is dropped by its text.
    if (t.x == 745 && t.text != "INV") out.emplace_back(t.y, t.text);
  }
  // Sorting by y makes index r the r-th row from the top, whatever order the texts were drawn in.
  std::sort(out.begin(), out.end());
  return out;
}

// Each count stands at its own cell, 26 pixels below the cell's centre,
// on every page and at every scroll position, row 7 of the mines included.
TEST_F(Panel, EachCountOfTheSelectedSoldierStandsBesideItsOwnCell) {
  battle::object_sol_idle* s = selected();
  s->mine = 4;
  // An empty kind still draws its count, as "0"; the nine entries expected below depend on that.
  s->minimine = 0;
  s->poimine = 5;
  open_inventory();
  auto shown = counts(w());
  ASSERT_EQ(shown.size(), 9u) << "every row of the mines' page";
  EXPECT_EQ(shown[0], (std::pair<double, std::string>{78, "4"}));
  EXPECT_EQ(shown[1], (std::pair<double, std::string>{143, "0"}));
  // Row 7 has its centre at 442, and 442 + 26 = 468.
  EXPECT_EQ(shown[6], (std::pair<double, std::string>{468, "5"}));
  for (int scroll = 0; scroll <= 6; ++scroll) {
    scroll_to(scroll);
    shown = counts(w());
    ASSERT_EQ(shown.size(), kPageCells[0].size()) << scroll;
    for (size_t r = 0; r < kPageCells[0].size(); ++r) {
      const eng::Instance* cell = battle::first_named(w(), kPageCells[0][r]);
      EXPECT_EQ(shown[r].first, view_y(*cell) + 26) << "row " << r + 1 << " at scroll " << scroll;
    }
  }
  // Set before the page change, whose frames then draw it. The count shows the raw amount, even
  // one below the 100 that a placement of cash costs.
  s->cash = 42;
  go_to_page(6);
  shown = counts(w());
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[7], (std::pair<double, std::string>{78 + 65 * 7, "42"}));
  // Without a select ring no count is drawn.
  ring()->destroy();
  // The texts read are those of the last frame, so one more must be drawn after the ring is gone.
  step();
  EXPECT_TRUE(counts(w()).empty());
}

// The page's title, red, centred over the column at the view's top.
TEST_F(Panel, ThePageTitleIsRedAndCentredAtTheTop) {
  open_inventory();
  const eng::TextCmd* title = nullptr;
  for (const eng::DrawCmd& c : w().display_list().cmds) {
    // Null for a command that is not text, hence the check before the title is compared.
    const eng::TextCmd* t = eng::text_of(c);
    if (t && t->text == "MINE") title = t;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 735);
  EXPECT_EQ(title->y, 0);
  EXPECT_EQ(title->colour, eng::c_red);
  EXPECT_EQ(title->halign, eng::HAlign::kCenter);
  EXPECT_EQ(title->font, eng::Fonts::require("font_ammo"));
}

// Every page title, as drawn over the open column, keeps clear of the
// painted corner bracket, so no letter of it is hidden.
TEST_F(Panel, ThePageTitleStandsClearOfTheCornerBracket) {
  const eng::SpriteDef& bracket = eng::Sprites::get(eng::Sprites::require("s_cornerframe"));
  eng::BitmapCanvas canvas(bracket.width, bracket.height, 1);
  // Painted alone on its own canvas, so the alpha of each pixel tells what the bracket really
  // covers; the clear pixels of its rectangle may lie under a title.
  bracket.paint(canvas, 0);
  const eng::FontId font = eng::Fonts::require("font_ammo");
  open_inventory();
  for (int page = 0; page < 7; ++page) {
    step();
    const eng::DrawnText* title = nullptr;
    for (const eng::DrawnText& t : w().drawn_texts()) {
      // The wording changes with the page, so the title is found by its place at the upper right.
      if (t.y < 10 && t.x > 600) title = &t;
    }
    ASSERT_NE(title, nullptr) << page;
    // The text is centred on its x and hangs down from its y, so its box runs half a width to
    // either side and one height below.
    const double half = eng::text_width(font, title->text) / 2;
    const double bottom = title->y + eng::text_height(font, title->text);
    for (int py = 0; py < bracket.height; ++py) {
      for (int px = 0; px < bracket.width; ++px) {
        if (eng::pixel_a(canvas.bitmap().at(px, py)) == 0) continue;
        // The sprite's origin lands on view (780, 5), and 0.5 moves to the pixel's centre: the
        // pixel at the origin is tested at (780.5, 5.5).
        const double x = 780 - bracket.xorig + px + 0.5, y = 5 - bracket.yorig + py + 0.5;
        ASSERT_FALSE(x > title->x - half && x < title->x + half && y > title->y && y < bottom)
            << title->text << " covers the bracket at " << x << "," << y;
      }
    }
    press(kNextX, kNextY);
    step(6);
  }
}

}  // namespace
}  // namespace inventory_test
