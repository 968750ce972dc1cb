// The story over the main menu and the drag scroll of long pages: the page
// follows a dragging finger 17 pixels a frame within its bounds, a tap moves
// nothing, and the story can be closed again.

#include <utility>
#include <vector>

#include "menu_world.h"

namespace {

using menu_test::MenuWorld;

constexpr double kStep = 17;

class StoryTest : public ::testing::Test {
 protected:
  StoryTest() : m("rm_mainmenu") {
    m.tap_on("o_menu_story");
    page_ = m.find("o_storypage");
  }
  double page_y() {
    eng::Instance* p = m.find("o_storypage");
    return p ? p->y.get() : -1e9;
  }
  // Drags finger 0 from (x, y0) to (x, y1) in moves of `by` pixels a frame,
  // then holds it still for `hold` frames and lifts it. Returns the page's y
  // after every frame.
  std::vector<double> drag(double x, double y0, double y1, double by, int hold = 30) {
    std::vector<double> ys;
    m.down(x, y0);
    m.step();
    ys.push_back(page_y());
    const double dir = y1 < y0 ? -1 : 1;
    for (double y = y0 + dir * by; dir * (y1 - y) >= 0; y += dir * by) {
      m.move(x, y);
      m.step();
      ys.push_back(page_y());
    }
    m.move(x, y1);
    for (int i = 0; i < hold; ++i) {
      m.step();
      ys.push_back(page_y());
    }
    m.up();
    m.step(2);
    return ys;
  }

  MenuWorld m;
  eng::Instance* page_ = nullptr;
};

TEST_F(StoryTest, OpensOverTheMenuAtItsStartPosition) {
  ASSERT_NE(page_, nullptr);
  EXPECT_EQ(page_->x.get(), 10);
  EXPECT_EQ(page_->y.get(), 10);
  ASSERT_NE(m.find("o_menu_blkbkg"), nullptr);
  EXPECT_EQ(m.find("o_menu_blkbkg")->y.get(), 256);
  EXPECT_EQ(m.frame_of("o_menu_story"), 1);
  EXPECT_EQ(m.count("o_menu_close"), 1);
}

TEST_F(StoryTest, ATapMovesNothing) {
  m.tap(400, 300);
  m.step(5);
  EXPECT_EQ(m.count("o_mbox"), 0);
  EXPECT_EQ(page_y(), 10);
}

TEST_F(StoryTest, DraggingUpStopsAt340AboveTheStartAndDownComesBackExactly) {
  const std::vector<double> up = drag(400, 460, 60, 20);
  for (size_t i = 1; i < up.size(); ++i) {
    const double moved = up[i - 1] - up[i];
    EXPECT_TRUE(moved == 0 || moved == kStep) << "frame " << i << " moved " << moved;
  }
  EXPECT_EQ(up.back(), 10 - 340);
  // A second drag up goes no further.
  drag(400, 460, 60, 20);
  EXPECT_EQ(page_y(), 10 - 340);

  const std::vector<double> down = drag(400, 60, 460, 20);
  for (size_t i = 1; i < down.size(); ++i) {
    const double moved = down[i] - down[i - 1];
    EXPECT_TRUE(moved == 0 || moved == kStep) << "frame " << i << " moved " << moved;
  }
  EXPECT_EQ(down.back(), 10);
  drag(400, 60, 460, 20);
  EXPECT_EQ(page_y(), 10);
}

TEST_F(StoryTest, AFingerLevelWithTheChaserMovesNoPage) {
  m.down(300, 300);
  m.step();
  m.move(600, 300);  // out of the press box, but at the same height
  m.step(10);
  EXPECT_EQ(m.count("o_mbox"), 1);
  EXPECT_EQ(page_y(), 10);
  m.up();
  m.step(2);
}

TEST_F(StoryTest, ThePageRunsOnUntilTheChaserReachesTheStillFinger) {
  m.down(400, 300);
  m.step();
  m.move(400, 240);  // one move of 60 pixels, then the finger stays
  std::vector<double> ys;
  for (int i = 0; i < 15; ++i) {
    m.step();
    ys.push_back(page_y());
  }
  // The page moves further than the finger did, in whole steps, and stops.
  const double moved = 10 - ys.back();
  EXPECT_GT(moved, 60);
  EXPECT_EQ(static_cast<int>(moved) % static_cast<int>(kStep), 0);
  EXPECT_EQ(ys[ys.size() - 1], ys[ys.size() - 5]);
  // Lifting ends the drag within a frame; the page stays where it stopped.
  m.up();
  m.step();
  EXPECT_EQ(m.count("o_mbox"), 0);
  const double stopped = page_y();
  m.step(5);
  EXPECT_EQ(page_y(), stopped);
  // The next drag starts from there.
  drag(400, 240, 300, 20, 10);
  EXPECT_GT(page_y(), stopped);
}

// The story takes every tap made on it: the menu's buttons under it hear
// none, wherever they lie.
TEST_F(StoryTest, TapsOnTheStoryPressNothingUnderIt) {
  std::vector<std::pair<double, double>> spots = {{400, 400}};
  for (const char* button : {"o_menu_start", "o_menu_tutorial", "o_menu_aboutus", "o_menu_restart",
                             "o_menu_exitgame", "o_menu_story"}) {
    if (const eng::Instance* b = m.find(button)) spots.emplace_back(b->x.get(), b->y.get());
  }
  for (const auto& [x, y] : spots) {
    m.tap(x, y);
    m.step(5);
    EXPECT_EQ(m.room(), "rm_mainmenu") << "a tap at " << x << ", " << y;
    EXPECT_EQ(m.count("o_storypage"), 1);
    for (const char* other :
         {"o_menu_start", "o_menu_tutorial", "o_menu_aboutus", "o_menu_exitgame"}) {
      EXPECT_NE(m.frame_of(other), 1) << other << " after a tap at " << x << ", " << y;
    }
  }
}

TEST_F(StoryTest, TheBackKeyClosesTheStoryAndItOpensAgainAtTheTop) {
  drag(400, 460, 160, 20);
  ASSERT_LT(page_y(), 10);
  m.back_key();
  EXPECT_EQ(m.count("o_storypage"), 0);
  EXPECT_EQ(m.count("o_menu_blkbkg"), 0);
  EXPECT_EQ(m.count("o_menu_close"), 0);
  EXPECT_EQ(m.frame_of("o_menu_story"), 0);
  EXPECT_EQ(m.room(), "rm_mainmenu");
  m.tap_on("o_menu_story");
  EXPECT_EQ(page_y(), 10);
}

TEST_F(StoryTest, LiftingOverTheCloseButtonClosesTheStory) {
  // A press that begins on the close button and lifts elsewhere does not.
  m.down(700, 470);
  m.step();
  m.move(400, 470);
  m.step();
  m.up();
  m.step(2);
  EXPECT_EQ(m.count("o_storypage"), 1);
  m.tap_on("o_menu_close");
  EXPECT_EQ(m.count("o_storypage"), 0);
  EXPECT_EQ(m.count("o_menu_blkbkg"), 0);
  EXPECT_EQ(m.frame_of("o_menu_story"), 0);
}

// The manual's long picture pages scroll the same way, by their own reach;
// there the backdrop keeps the press box under the finger itself.
struct PictureRoom {
  const char* room;
  const char* page;
  double reach;
};

void PrintTo(const PictureRoom& p, std::ostream* os) { *os << p.room; }

class PictureRoomTest : public ::testing::TestWithParam<PictureRoom> {};

TEST_P(PictureRoomTest, ScrollsWithinItsReachAndBack) {
  const PictureRoom& p = GetParam();
  MenuWorld m(p.room);
  eng::Instance* page = m.find(p.page);
  eng::Instance* backdrop = m.find("o_menu_blkbkg");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(backdrop, nullptr);
  const double start = page->y.get();
  // The page goes up while it stands below the backdrop's y minus its reach.
  double bound = start;
  while (bound > backdrop->y.get() - p.reach) bound -= kStep;
  const auto strokes = [&](double y0, double y1) {
    for (int k = 0; k < 60; ++k) {
      m.down(400, y0);
      m.step();
      for (int i = 1; i <= 10; ++i) {
        m.move(400, y0 + (y1 - y0) * i / 10);
        m.step();
      }
      m.step(20);
      m.up();
      m.step(2);
    }
  };
  strokes(420, 80);
  EXPECT_EQ(page->y.get(), bound);
  EXPECT_EQ(m.room(), p.room);  // no stroke ended on the back button
  strokes(80, 420);
  EXPECT_EQ(page->y.get(), start);
}

INSTANTIATE_TEST_SUITE_P(Manual, PictureRoomTest,
                         ::testing::Values(PictureRoom{"rm_weapons", "o_weaps_pg", 2100},
                                           PictureRoom{"rm_GUI", "o_gui_pg", 1700}),
                         [](const auto& case_info) { return std::string(case_info.param.page); });

}  // namespace
