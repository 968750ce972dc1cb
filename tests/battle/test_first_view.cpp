// The level's first frame is drawn where the player is: the view does not
// start in the room's corner and jump to the select ring a frame later.

#include "battle/day/day_cards.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"
#include "level_harness.h"
#include "save/save_game.h"

namespace {

using namespace battle;
using level_test::Level;

void expect_view_on_ring(Level& level) {
  eng::World& w = level.w();
  const object_selectring* ring = w.first<object_selectring>();
  ASSERT_NE(ring, nullptr);
  const eng::View first = w.view();
  level.step();
  EXPECT_EQ(w.view().x, first.x) << "the second frame's view, which follows the ring";
  EXPECT_EQ(w.view().y, first.y);
}

TEST(FirstView, ANewGameStartsOnTheFirstSoldier) {
  Level level;
  level.step();
  expect_view_on_ring(level);
}

TEST(FirstView, AContinuedGameStartsOnTheSavedRing) {
  Level level;
  level.step(2);
  eng::World& w = level.w();
  // Somewhere far from where a new game starts, then saved.
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    if (s->selected == 1) s->move_to(400, 1200);
  }
  level.step();
  save::scr_save(w);
  level.reopen();
  level.step();
  expect_view_on_ring(level);
  EXPECT_GT(level.w().view().y, 700) << "near the saved place";
}

}  // namespace
