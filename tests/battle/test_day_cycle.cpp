// Days played in the level from outside: the new game's day, spawning and
// its cap, the kill pay, the day's end, the reward grant, defeat, victory,
// and what a second entry of the level keeps and rebuilds.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/victory_defeat.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/runner/scenario.h"
#include "level_harness.h"
#include "save/save_game.h"

namespace {

using namespace battle;
using level_test::Level;
namespace fs = std::filesystem;

// Frame of the first spawn kick and of the first zombie, in a new game.
int first_frame_with(Level& level, const std::function<bool()>& seen, int limit) {
  // Each pass steps before it looks, so a condition that already holds is still reported one frame
  // later. The result is the world's own frame number, not the count of steps taken here, and -1
  // if nothing shows within limit steps.
  for (int i = 0; i < limit; ++i) {
    level.step();
    if (seen()) return static_cast<int>(level.w().frame());
  }
  return -1;
}

TEST(DayCycle, ANewGamesFirstDayBringsTenZombiesTheFirst25FramesAfterTheFirstKick) {
  Level level;
  eng::World& w = level.w();
  level.step();
  EXPECT_EQ(level.days().day, 1) << "the day card turns day 0 into 1";
  ASSERT_TRUE(w.exists<o_dayframe>());
  EXPECT_EQ(w.first<o_dayframe>()->image_index, 1) << "ready at once on day 1";
  EXPECT_TRUE(w.exists<object_maingateswitch>());
  EXPECT_EQ(level.globals().ply_move_speed, 6);
  // The day's numbers are not set up in the frame that turns the day to 1; they appear in the next
  // one, which is why the counters are checked after a second step.
  EXPECT_EQ(level.days().zcreated, 0);
  level.step();
  EXPECT_EQ(level.days().zombspawn, 10);
  EXPECT_EQ(level.days().zcreate, 10);
  EXPECT_EQ(level.days().fullz, 10);
  EXPECT_EQ(level.days().zcreated, 1);

  // An alarm of -1 is not running, so any other value on a spawn point means it has been kicked.
  auto kicked = [&w] {
    for (const o_zspawn01* p : w.all<o_zspawn01>()) {
      if (p->alarm[0] != -1) return true;
    }
    return false;
  };
  EXPECT_EQ(first_frame_with(level, kicked, 10), 3);
  EXPECT_EQ(first_frame_with(
                level, [&w] { return w.exists<o_z01_idle>(); }, 100),
            3 + 25);
  // zcreate counts the zombies still to come out and fullz those still to be killed, so zcreate
  // reaches 0 while all ten are alive.
  ASSERT_TRUE(level.step_until([&] { return level.days().zcreate == 0; }, 2000));
  EXPECT_EQ(w.count<o_z01_idle>(), 10);
  level.step(200);
  EXPECT_EQ(w.count<o_z01_idle>(), 10) << "no more than the day's total";
}

TEST(DayCycle, AtMost50AliveAndSpawningResumesAsZombiesDie) {
  Level level;
  eng::World& w = level.w();
  level.step();
  // Set between the first and second step, because the second works out the day's total from the
  // day number.
  level.days().day = 10;  // 100 zombies
  ASSERT_TRUE(level.step_until([&] { return w.count<o_z01_idle>() == 50; }, 5000));
  level.step(300);
  EXPECT_EQ(w.count<o_z01_idle>(), 50);
  // The 50 alive and the 50 still waiting add up to day 10's 100.
  EXPECT_EQ(level.days().zcreate, 50);
  // Zeroing the health only marks these zombies; the next step removes them. Picking ids divisible
  // by 5 thins the crowd without emptying it, which makes room under the cap.
  for (o_z01_idle* z : w.all<o_z01_idle>()) {
    if (z->id() % 5 == 0) z->zomb01health = 0;
  }
  level.step();
  ASSERT_LT(w.count<o_z01_idle>(), 50);
  // A drop in zcreate is the proof of a new spawn, since the number alive changes with deaths as
  // well.
  EXPECT_TRUE(level.step_until([&] { return level.days().zcreate < 50; }, 500));
  EXPECT_LE(w.count<o_z01_idle>(), 50);
}

TEST(DayCycle, ACoveredSpawnPointSkipsItsTurnAndStaysIdle) {
  Level level;
  eng::World& w = level.w();
  level.step(2);
  // One spawn point left, covered by a zombie: every kick comes to nothing.
  for (o_zspawn01* p : w.all<o_zspawn01>()) {
    if (p != w.first<o_zspawn01>()) p->alarm[0] = 0;
  }
  o_zspawn01* p = w.first<o_zspawn01>();
  o_z01_idle* blocker = w.create<o_z01_idle>(p->x, p->y);
  // With ten zombies still owed, a spawn that fails to happen can only be down to the covered
  // point, not to a used-up quota.
  level.days().zcreate = 10;
  // An alarm of 1 runs out in the very next step, so the point takes its turn there. The one
  // zombie counted afterwards is the blocker itself.
  p->alarm[0] = 1;
  level.step();
  EXPECT_EQ(level.days().zcreate, 10);
  EXPECT_EQ(w.count<o_z01_idle>(), 1);
  (void)blocker;
}

TEST(DayCycle, EveryKillPaysTheSelectedSoldierAndTheLastOneEndsTheDay) {
  Level level;
  eng::World& w = level.w();
  level.step(2);
  ASSERT_EQ(w.count<object_sol_idle>(), 2);
  object_sol_idle* first = w.first<object_sol_idle>();
  object_sol_idle* second = w.all<object_sol_idle>()[1];
  // All ten must be out first, so that the loop below finds a living zombie for each kill it still
  // needs.
  ASSERT_TRUE(level.step_until([&] { return level.days().zcreate == 0; }, 2000));
  const double cash = first->cash, other = second->cash;
  int kills = 0;
  // The limit of 20 ends the loop if fullz ever stops falling; a correct day leaves after 10.
  while (level.days().fullz > 0 && kills < 20) {
    o_z01_idle* z = w.first<o_z01_idle>();
    ASSERT_NE(z, nullptr);
    z->zomb01health = 0;
    const double before = level.days().fullz;
    level.step();
    ++kills;
    EXPECT_EQ(level.days().fullz, before - 1);
    // Pay is checked as a running total: after the third kill the first soldier holds 60 more than
    // at the start.
    EXPECT_EQ(first->cash, cash + 20 * kills);
    if (level.days().fullz > 0) {
      EXPECT_EQ(level.globals().newday, 1);
    }
  }
  EXPECT_EQ(kills, 10);
  EXPECT_EQ(second->cash, other) << "only the selected soldier is paid";
  EXPECT_EQ(level.globals().newday, 0);
  EXPECT_EQ(level.days().zcreated, 0);
  EXPECT_EQ(level.globals().ply_move_speed, 0);
  ASSERT_TRUE(w.exists<o_dayendcont>());
  EXPECT_EQ(first->sprite_name(), "sprite_sol_idle");
  EXPECT_EQ(first->image_speed, 0);
  level.step(100);
  EXPECT_FALSE(w.exists<o_z01_idle>()) << "no new day begins by itself";
  EXPECT_EQ(w.count<o_dayendcont>(), 1);
}

TEST(DayCycle, TheKillRoutinePaysEvenWhenTheDayIsAlreadyDone) {
  Level level;
  level.step(2);
  // The state a finished day leaves behind. Called directly, the routine must still pay, yet
  // neither take fullz below 0 nor put up a second day-end card.
  level.days().fullz = 0;
  level.globals().newday = 0;
  object_sol_idle* s = level.w().first<object_sol_idle>();
  const double cash = s->cash;
  scr_RewardPlayer(level.w());
  EXPECT_EQ(s->cash, cash + 20);
  EXPECT_EQ(level.days().fullz, 0);
  EXPECT_FALSE(level.w().exists<o_dayendcont>());
}

TEST(DayCycle, TheRewardIsGrantedOnTheTimerWhileTheDayCardIsUp) {
  Level level;
  level.step();
  o_daysystem& d = level.days();
  object_sol_idle* s = level.w().first<object_sol_idle>();
  d.rew = 500;
  d.gift = 2;  // 100 machine-gun rounds
  // The two flags mark a prize and a gift as waiting to be handed over; the grant sets them back
  // to 0.
  d.rewtaken = d.gifttaken = 1;
  // An alarm of 3 goes off in the third step from here, which is the last one of step(3).
  d.alarm[0] = 3;
  const double cash = s->cash, rounds = s->machineammo;
  level.step(3);
  EXPECT_EQ(s->cash, cash + 500);
  EXPECT_EQ(s->machineammo, rounds + 100);
  EXPECT_EQ(d.rewtaken, 0);
  EXPECT_EQ(d.gifttaken, 0);

  // Without the day card the grant waits: nothing given, the flags kept.
  level.tap(392, 256);
  ASSERT_FALSE(level.w().exists<o_dayframe>());
  // rew still holds 500 from the first grant, so a wrongly made second one would show as 1000 more
  // cash.
  d.rewtaken = d.gifttaken = 1;
  d.alarm[0] = 1;
  level.step();
  EXPECT_EQ(s->cash, cash + 500);
  EXPECT_EQ(d.rewtaken, 1);
}

TEST(DayCycle, Day85BringsAsManyAsDay84) {
  EXPECT_EQ(zombies_for_day(84), 9800);
  // The table rises from day to day except here, where two days share a number. Day 0, the value
  // before the first day card, asks for no zombies.
  EXPECT_EQ(zombies_for_day(85), 9800);
  EXPECT_EQ(zombies_for_day(1), 10);
  EXPECT_EQ(zombies_for_day(100), 30000);
  EXPECT_EQ(zombies_for_day(0), 0);
}

TEST(DayCycle, Day100sLastKillShowsTheVictoryScreen) {
  Level level;
  eng::World& w = level.w();
  level.step(2);
  level.days().day = 100;
  // One zombie left stands for the whole of day 100. It has to be set after the second step, which
  // would otherwise overwrite it with the day's own total.
  level.days().fullz = 1;
  w.create<o_z01_idle>(100, 100)->zomb01health = 0;
  level.step();
  EXPECT_TRUE(w.exists<o_dayendcont>()) << "the last kill, in the zombie pass";
  level.step();
  EXPECT_TRUE(w.exists<o_winbkg>()) << "the day cycle's next step";
  EXPECT_TRUE(w.exists<o_youwon_backtomenu>());
  EXPECT_FALSE(w.exists<o_daysystem>()) << "the level is deactivated, the day cycle with it";
  EXPECT_FALSE(w.exists<o_dayendcont>());
  // The victory screen is laid over the level, without a change of room.
  EXPECT_EQ(w.room_name(), "rm_level01");
}

TEST(DayCycle, LivesOnAcrossRoomsOnceAndRelistsTheSpawnPointsOnEveryEntry) {
  Level level;
  eng::World& w = level.w();
  level.step(2);
  o_daysystem* days = w.first<o_daysystem>();
  const eng::Id id = days->id();
  // A copy, because the day cycle fills its own list afresh on the second entry and the old ids
  // are needed for comparison.
  const auto first_points = days->o_zspawn_Array;
  ASSERT_EQ(first_points.size(), 6u);

  w.goto_room("rm_GameOver");
  level.step();
  ASSERT_EQ(w.room_name(), "rm_GameOver");
  EXPECT_EQ(w.count<o_daysystem>(), 1);
  // Empties the counters as a finished day would, so that the next entry starts day 2 from
  // nothing.
  days->fullz = days->zcreate = 0;
  days->zcreated = 0;
  days->day = 2;
  w.goto_room("rm_level01");
  level.step();
  ASSERT_EQ(w.room_name(), "rm_level01");
  ASSERT_EQ(w.count<o_daysystem>(), 1) << "the level's placement does not double it";
  EXPECT_EQ(w.first<o_daysystem>()->id(), id);
  ASSERT_EQ(days->o_zspawn_Array.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NE(days->o_zspawn_Array[i], first_points[i]);
    // A new id is not enough: each must also lead to a living spawn point in the rebuilt level.
    EXPECT_NE(w.get_as<o_zspawn01>(days->o_zspawn_Array[i]), nullptr);
  }
  // And the new list spawns: day 2's twenty zombies come out (to chase the
  // soldier a load would have brought back).
  w.create<object_sol_idle>(800, 900);
  EXPECT_TRUE(level.step_until([&] { return w.count<o_z01_idle>() == 20; }, 3000));
}

TEST(DayCycle, AGameContinuedFromASaveHasExactlyTheSavedSquadAndCitizens) {
  Level level;
  level.step(3);
  // One fewer than the room's usual four, so the count tells the cases apart: 3 if only the saved
  // ones return, 4 if the room placed its own, 7 if both happened.
  level.w().first<o_man_idle>()->destroy();  // three citizens left to save
  level.step();
  save::scr_save(level.w());
  ASSERT_TRUE(fs::exists(level.dir() / save::kSaveFile));

  level.reopen();
  EXPECT_FALSE(level.w().exists<o_man_idle>()) << "the room places none when a save exists";
  level.step(3);
  EXPECT_EQ(level.days().saveloaded, 1);
  EXPECT_EQ(level.days().autoplayerselect, 1);
  EXPECT_EQ(level.w().count<o_man_idle>(), 3) << "the saved ones, not doubled";
  EXPECT_EQ(level.w().count<object_sol_idle>(), 2) << "no new game's squad on top";
}

TEST(DayCycle, ANewGameHasItsCitizens) {
  Level level;
  EXPECT_EQ(level.w().count<o_man_idle>(), 4);
  for (o_man_idle* m : level.w().all<o_man_idle>()) EXPECT_EQ(m->life, 100);
}

// Blast areas across the gate, laid afresh before each runs out, for 1500
// frames.
static std::string laid_again_and_again() {
  std::string script;
  // 60 rounds of 25 frames make the 1500, with six areas created at the start of each round.
  for (int t = 0; t < 1500; t += 25) {
    for (const char* at :
         {"1475 690", "1475 800", "1475 910", "1570 910", "1475 1020", "1475 1130"}) {
      script += std::string("create o_mineradius ") + at + "\n";
    }
    script += "step 25\n";
  }
  return script;
}

// The whole day through the scenario runner, as a player's script: tap the
// day card, and let the zombies walk into blast areas laid across the gate.
TEST(DayCycle, ANewGamesDayPlayedFromOutsideEndsWithTheLastKill) {
  // The runner builds its own world from game::make_world.
  Level level(false);  // for its temporary folder only
  const std::string script =
      "step 2\n"
      "down 0 392 256\n"
      "step 1\n"
      "up 0\n" +
      laid_again_and_again() + "dump\n";
  eng::RunnerOptions o;
  // A fixed seed keeps the run repeatable.
  o.seed = 3;
  o.data_dir = level.dir().string();
  o.room = "rm_level01";
  std::istringstream in(script);
  std::ostringstream out, err;
  ASSERT_EQ(eng::run_scenario(o, game::make_world, in, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  nlohmann::json dump;
  // Keeps the last non-empty line of output, which is the answer to the script's closing dump.
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) dump = nlohmann::json::parse(line);
  }
  // Indexing a missing key would quietly add a null, and the loop below would then find no zombies
  // and pass that check for nothing.
  ASSERT_TRUE(dump.contains("instances"));
  EXPECT_EQ(dump["globals"]["newday"], 0);
  int soldiers = 0, zombies = 0, cards = 0;
  for (const auto& i : dump["instances"]) {
    const std::string kind = i["kind"];
    if (kind == "o_daysystem") {
      EXPECT_EQ(i["fields"]["fullz"], 0);
      EXPECT_EQ(i["fields"]["day"], 1);
    }
    // The counter moves only for soldiers, so the cash check applies to the first one listed: 200
    // to start with and 200 earned.
    if (kind == "object_sol_idle" && soldiers++ == 0) {
      EXPECT_EQ(i["fields"]["cash"], 200 + 10 * 20) << "ten kills paid to soldier 1";
    }
    zombies += kind == "o_z01_idle";
    cards += kind == "o_dayendcont";
  }
  EXPECT_EQ(zombies, 0);
  EXPECT_EQ(cards, 1);
}

}  // namespace
