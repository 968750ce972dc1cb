// A real save from the middle of a day's fight, at the edge of what the day
// check lets through: day 8, both soldiers bitten down and waiting to rise
// (saved as the zombies they become) and a citizen who took up arms, so the
// zombies still to fall are exactly those in the file and those still to
// come. The files are what save-and-quit wrote in a game played from the
// main menu; COLONY_WRITE_SAVE_FIXTURES=1 plays that game again and writes
// them anew.

#include <cstdlib>

#include "battle/day/gate_switch.h"
#include "battle/day/rewards_room.h"
#include "battle/day_flow_play.h"
#include "battle/horde/citizen.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "battle/squad_fixture.h"
#include "engine/input/input.h"
#include "frontend/game_harness.h"
#include "save_harness.h"

namespace {

using namespace battle;
using save_test::fs::path;

const path kFixture = path(COLONY_SOURCE_DIR) / "tests" / "save" / "fixtures" / "day8-two-fallen";

// The day card tapped away once it is ready.
void start_the_day(level_test::Level& level) {
  eng::World& w = level.w();
  ASSERT_TRUE(level.step_until(
      [&w] {
        const o_dayframe* card = w.first<o_dayframe>();
        return card && card->image_index == 1;
      },
      2 * o_dayframe::kWaitFrames));
  day_flow::tap(level, day_flow::kCard);
}

void open_the_gates(level_test::Level& level) {
  day_flow::open_gates(level);
  ASSERT_FALSE(level.w().exists<object_maingateswitch>());
}

// A new game's first seven days, fought from the yard, every reward taken.
void play_first_week(level_test::Level& level) {
  using namespace day_flow;
  eng::World& w = level.w();
  start_from_main_menu(level);
  begin_first_day(level);
  open_gates(level);
  for (int day = 1; day <= 7; ++day) {
    ASSERT_TRUE(kill_the_days_zombies(level)) << "day " << day;
    tap(level, kCard);
    ASSERT_TRUE(level.step_until([&w] { return w.room_name() == kRewardsRoom; }, 60));
    level.step(20);
    tap(level, kCashStop);
    tap(level, kGiftStop);
    tap(level, kTake);
    ASSERT_TRUE(level.step_until([&w] { return w.room_name() == "rm_level01"; }, 30));
    level.step();
    if (day == 7) break;
    start_the_day(level);
    open_the_gates(level);
  }
}

// A touch held for `frames` frames and lifted, as the command panel takes it.
void hold(level_test::Level& level, squad_test::Spot s, int frames) {
  level.finger_down(s.x, s.y);
  level.step(frames);
  level.finger_up();
  level.step(2);
}

// Day 8: the squad told to follow, the selected soldier walked out of the
// gate into the coming zombies and left there until both soldiers lie under
// them; once a citizen has taken up arms, save and quit.
void play_to_two_fallen(level_test::Level& level) {
  eng::World& w = level.w();
  ASSERT_EQ(level.days().day, 8);
  start_the_day(level);
  hold(level, squad_test::kCommand, 3);
  hold(level, squad_test::kFollowMe, 2);
  hold(level, squad_test::kCommand, 3);
  open_the_gates(level);
  level.finger_down(hud_test::kMoveX, hud_test::kMoveY);
  level.step(2);
  w.input().move_finger(0, hud_test::kMoveX + 40, hud_test::kMoveY);
  const auto out_of_the_gate = [&w] {
    for (const object_sol_idle* s : w.all<object_sol_idle>()) {
      if (s->x >= 1600) return true;
    }
    return false;
  };
  ASSERT_TRUE(level.step_until(out_of_the_gate, 200));
  level.finger_up();
  ASSERT_TRUE(level.step_until([&w] { return w.count<o_sol_bitenup>() == 2; }, 1000));
  ASSERT_TRUE(level.step_until([&w] { return w.exists<object_sol_idle>(); }, 5));
  w.input().set_key(eng::kBackKey, true);
  level.step();
  w.input().set_key(eng::kBackKey, false);
  level.step();
  level.tap(frontend_test::kSaveAndQuit.x, frontend_test::kSaveAndQuit.y);
  level.tap(frontend_test::kYes.x, frontend_test::kYes.y);
  ASSERT_TRUE(level.step_until([&w] { return w.room_name() == "rm_mainmenu"; }, 60));
}

void write_fixture() {
  level_test::Level level(false, 1, /*first_play=*/true);
  play_first_week(level);
  if (::testing::Test::HasFatalFailure()) return;
  play_to_two_fallen(level);
  if (::testing::Test::HasFatalFailure()) return;
  save_test::fs::create_directories(kFixture);
  for (const char* file : {save::kSaveFile, save::kDayFile}) {
    save_test::fs::copy_file(level.dir() / file, kFixture / file,
                             save_test::fs::copy_options::overwrite_existing);
  }
}

TEST(SavedFight, TwoSoldiersWaitingToRiseLoadAndTheDayStillEndsWithItsLastKill) {
  if (std::getenv("COLONY_WRITE_SAVE_FIXTURES")) {
    write_fixture();
    ASSERT_FALSE(HasFatalFailure()) << "the game did not come to two soldiers waiting to rise";
  }
  save_test::Folder folder;
  for (const char* file : {save::kSaveFile, save::kDayFile}) {
    save_test::fs::copy_file(kFixture / file, folder.dir() / file);
  }
  auto w = save_test::enter_level(folder.dir());
  w->run_frame();
  ASSERT_TRUE(w->journal().messages.empty());
  ASSERT_FALSE(w->ended());
  const o_daysystem& days = *w->first<o_daysystem>();
  EXPECT_EQ(days.day, 8);
  EXPECT_EQ(w->count<object_sol_idle>(), 1);
  EXPECT_EQ(w->count<o_z01_idle>(), 52) << "50 zombies and the two soldiers";
  EXPECT_EQ(days.zcreate, 30);
  EXPECT_EQ(days.fullz, 82) << "every one of them to fall, and no more";

  for (int i = 0; i < 5000 && !w->exists<o_dayendcont>(); ++i) {
    w->each<o_z01_idle>([](o_z01_idle& z) { z.zomb01health = 0; });
    w->run_frame();
  }
  EXPECT_TRUE(w->exists<o_dayendcont>());
  EXPECT_EQ(days.zcreate, 0);
  EXPECT_EQ(w->count<o_z01_idle>(), 0);
}

}  // namespace
