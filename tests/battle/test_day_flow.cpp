// A whole day's cycle played from outside, from the main menu to the next
// day's reward: the cards, the gate, the fight, the save, the rewards room.

#include <cmath>
#include <fstream>
#include <sstream>

#include "battle/day/gate_switch.h"
#include "battle/day/rewards_room.h"
#include "battle/day/tutorial.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"
#include "engine/files/ini.h"
#include "save/day_file.h"
#include "save/save_game.h"

namespace {

using namespace battle;
using namespace day_flow;
using level_test::Level;

double day_in_file(eng::World& w) {
  double day = -1;
  EXPECT_EQ(save::read_day_file(w, day), save::DayRead::kOk);
  return day;
}

object_sol_idle* selected_soldier(eng::World& w) {
  object_sol_idle* found = nullptr;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    if (s->selected == 1) {
      EXPECT_EQ(found, nullptr) << "one selected soldier";
      found = s;
    }
  }
  return found;
}

TEST(DayFlow, AWholeCycleFromTheMainMenuToTheNextDaysReward) {
  Level level(false, 1, /*first_play=*/true);
  eng::World& w = level.w();
  start_from_main_menu(level);
  ASSERT_EQ(w.room_name(), "rm_level01");
  ASSERT_TRUE(w.exists<o_dayframe>());
  level.step();
  EXPECT_TRUE(drawn(w, "-100")) << "day 1's card";
  EXPECT_FALSE(w.files().exists(save::kSaveFile)) << "no save on a new game's first card";

  tap(level, kCard);
  ASSERT_TRUE(w.exists<o_close_tutorial>()) << "a first game shows the tutorial";
  tap(level, kCloseTutorial);
  ASSERT_FALSE(w.exists<o_tutorialController>());
  tap(level, kOpenGates);
  ASSERT_TRUE(w.exists<object_gateask>());
  EXPECT_EQ(w.first<object_maingateswitch>()->image_index, 2);
  tap(level, kYes);
  level.step(9);
  EXPECT_TRUE(w.exists<o_maingate>()) << "the gate opens 10 frames after YES";
  level.step();
  EXPECT_FALSE(w.exists<object_maingateswitch>());
  EXPECT_FALSE(w.exists<o_maingate>());
  EXPECT_FALSE(w.exists<object_gateask>());

  ASSERT_TRUE(kill_the_days_zombies(level));
  EXPECT_EQ(level.globals().newday, 0);
  EXPECT_EQ(level.globals().ply_move_speed, 0);
  const double cash_after_day = selected_soldier(w)->cash;
  EXPECT_EQ(cash_after_day, 200 + 10 * 20) << "ten kills paid to the selected soldier";

  tap(level, kCard);
  EXPECT_TRUE(w.files().exists(save::kSaveFile)) << "the day-end card's tap saves";
  EXPECT_EQ(day_in_file(w), 1);
  ASSERT_TRUE(level.step_until([&w] { return w.room_name() == kRewardsRoom; }, 40));

  // Entering the rewards room committed the next day.
  EXPECT_EQ(day_in_file(w), 2);
  const eng::Ini marked = eng::Ini::load(w.files().path(save::kSaveFile));
  EXPECT_EQ(marked.read_real("10246", "244", -1), 1);
  EXPECT_FALSE(marked.key_exists("INFODUMP", "65DUMPALL")) << "no day-end card to bring back";

  level.step(20);
  tap(level, kCashStop);
  tap(level, kGiftStop);
  const double prize = w.first<o_rewardsframe>()->CashAmount;
  const int gift = static_cast<int>(w.first<o_giftsframe>()->image_index);
  EXPECT_GT(prize, 0);
  EXPECT_EQ(w.first<o_TakeRewardButton>()->image_index, 2);
  tap(level, kTake);
  ASSERT_TRUE(level.step_until([&w] { return w.room_name() == "rm_level01"; }, 20));
  const long entered = w.frame();  // the first level frame runs next

  // Day 2 opens: loaded, with its card, its start-of-day save, and the prize
  // waiting for the day cycle's timer.
  level.step();
  EXPECT_EQ(level.days().day, 2);
  ASSERT_TRUE(w.exists<o_dayframe>());
  EXPECT_TRUE(drawn(w, "-99"));
  EXPECT_EQ(day_in_file(w), 2);
  level.step(1);
  object_sol_idle* chosen = selected_soldier(w);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->cash, cash_after_day);
  const GiftCount& won = kGiftCounts.at(static_cast<size_t>(gift));
  const double count_before = battle::field_or(*chosen, won.count, -1);

  while (w.frame() < entered + 29) level.step();
  EXPECT_EQ(chosen->cash, cash_after_day) << "not before the 30th frame";
  level.step();
  EXPECT_EQ(chosen->cash, cash_after_day + prize);
  EXPECT_EQ(battle::field_or(*chosen, won.count, -1), count_before + won.amount) << won.count;
  EXPECT_EQ(level.days().rewtaken, 0);
  EXPECT_TRUE(w.exists<o_dayframe>()) << "granted while the day card is up";

  // The start-of-day save on disk holds day 2 before the reward: continuing
  // from it brings back the squad with the day's pay but not the prize.
  level.reopen();
  level.step(2);
  EXPECT_EQ(level.days().day, 2);
  EXPECT_TRUE(level.w().exists<object_maingateswitch>());
  EXPECT_FALSE(level.w().exists<o_dayframe>()) << "a restored switch shows no card";
  double best = 0;
  for (const object_sol_idle* s : level.w().all<object_sol_idle>()) best = std::max(best, s->cash);
  EXPECT_EQ(best, cash_after_day);
}

}  // namespace
