// The day cycle's tables row by row against copies typed from the rules, and
// the end of a day and of the game over every combination that decides it.

#include <array>
#include <string>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/victory_defeat.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"
#include "level_harness.h"

namespace {

using namespace battle;
using level_test::Level;

// Zombies per day, ten days a row, as the rules give them.
constexpr std::array<std::array<double, 10>, 10> kZombiesPerDay = {{
    {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
    {120, 140, 180, 200, 220, 240, 280, 300, 320, 340},
    {380, 400, 450, 500, 550, 600, 700, 800, 900, 950},
    {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900},
    {2000, 2200, 2300, 2400, 2500, 2600, 2750, 2800, 2900, 3000},
    {3200, 3450, 3650, 3800, 4000, 4200, 4400, 4600, 4800, 5000},
    {5200, 5400, 5600, 5800, 6000, 6200, 6400, 6600, 6800, 7000},
    {7200, 7400, 7600, 7800, 8000, 8200, 8400, 8600, 8800, 9000},
    {9200, 9400, 9600, 9800, 9800, 10000, 12000, 13000, 14000, 15000},
    {16000, 17000, 18000, 19000, 20000, 22000, 24000, 26000, 28000, 30000},
}};

TEST(DayTables, EveryDayBringsItsZombies) {
  for (int day = 1; day <= 100; ++day) {
    const size_t i = static_cast<size_t>(day - 1);
    EXPECT_EQ(zombies_for_day(day), kZombiesPerDay[i / 10][i % 10]) << "day " << day;
  }
}

// Each gift goes to the selected soldier's count, with the cash prize; the
// other soldier gets nothing.
TEST(DayTables, EveryGiftGrantsItsAmountToTheSelectedSoldierOnly) {
  for (size_t gift = 0; gift < day_flow::kGiftCounts.size(); ++gift) {
    SCOPED_TRACE(day_flow::kGiftCounts[gift].count);
    Level level;
    level.step();
    eng::World& w = level.w();
    ASSERT_EQ(w.count<object_sol_idle>(), 2);
    object_sol_idle* chosen = w.all<object_sol_idle>()[0];
    object_sol_idle* other = w.all<object_sol_idle>()[1];
    ASSERT_EQ(chosen->selected, 1);
    const char* count = day_flow::kGiftCounts[gift].count;
    const double mine = field_or(*chosen, count, -1), theirs = field_or(*other, count, -1);
    const double cash = chosen->cash, other_cash = other->cash;
    o_daysystem& d = level.days();
    d.rew = 300;
    d.gift = static_cast<double>(gift);
    d.rewtaken = d.gifttaken = 1;
    d.alarm[0] = 1;
    level.step();
    EXPECT_EQ(field_or(*chosen, count, -1), mine + day_flow::kGiftCounts[gift].amount);
    EXPECT_EQ(chosen->cash, cash + 300);
    EXPECT_EQ(field_or(*other, count, -1), theirs);
    EXPECT_EQ(other->cash, other_cash);
  }
}

enum class Left { kSoldiers, kCitizensOnly, kNoOne };

struct Ending {
  double day;
  Left left;
  bool gate_switch_up;
  const char* fight;    // room after a frame in the middle of the day's fight
  bool victory_at_end;  // victory screen after the day's last kill
};

// Victory needs day 100 and a soldier; defeat needs the fight phase (no gate
// switch) with neither soldier nor citizen left.
constexpr std::array<Ending, 12> kEndings = {{
    {99, Left::kSoldiers, true, "rm_level01", false},
    {99, Left::kSoldiers, false, "rm_level01", false},
    {99, Left::kCitizensOnly, true, "rm_level01", false},
    {99, Left::kCitizensOnly, false, "rm_level01", false},
    {99, Left::kNoOne, true, "rm_level01", false},
    {99, Left::kNoOne, false, "rm_GameOver", false},
    {100, Left::kSoldiers, true, "rm_level01", true},
    {100, Left::kSoldiers, false, "rm_level01", true},
    {100, Left::kCitizensOnly, true, "rm_level01", false},
    {100, Left::kCitizensOnly, false, "rm_level01", false},
    {100, Left::kNoOne, true, "rm_level01", false},
    {100, Left::kNoOne, false, "rm_GameOver", false},
}};

class EndOfGame : public ::testing::TestWithParam<Ending> {
 protected:
  // A level on the given day, with the squad and the citizens the case leaves.
  void set_up(Level& level, bool fight_phase_pending) {
    const Ending& e = GetParam();
    eng::World& w = level.w();
    level.step(2);
    level.days().day = e.day;
    if (e.left != Left::kSoldiers) {
      w.each<object_sol_idle>([](object_sol_idle& s) { s.destroy(); });
    }
    if (e.left == Left::kNoOne) w.each<o_man_idle>([](o_man_idle& m) { m.destroy(); });
    if (!e.gate_switch_up && fight_phase_pending) {
      w.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
    }
  }
};

TEST_P(EndOfGame, MidFightOnlyAnEmptyColonyInTheFightPhaseIsLost) {
  Level level;
  set_up(level, true);
  level.step();
  EXPECT_EQ(level.w().room_name(), GetParam().fight);
  EXPECT_FALSE(level.w().exists<o_winbkg>()) << "the day's zombies are not done";
}

TEST_P(EndOfGame, TheDaysLastKillWinsOnlyOnDay100WithASoldierLeft) {
  Level level;
  set_up(level, true);
  eng::World& w = level.w();
  level.days().fullz = 1;
  w.create<o_z01_idle>(100, 100)->zomb01health = 0;
  level.step(2);
  EXPECT_EQ(w.exists<o_winbkg>(), GetParam().victory_at_end);
  // An empty colony in the fight is lost in the day cycle's step, before the
  // zombie pass takes the last kill.
  EXPECT_EQ(w.room_name(), GetParam().fight);
}

std::string ending_name(const ::testing::TestParamInfo<Ending>& info) {
  const Ending& e = info.param;
  const char* left = e.left == Left::kSoldiers       ? "Soldiers"
                     : e.left == Left::kCitizensOnly ? "CitizensOnly"
                                                     : "NoOne";
  return "Day" + std::to_string(static_cast<int>(e.day)) + left +
         (e.gate_switch_up ? "GateSwitchUp" : "GateSwitchDown");
}

INSTANTIATE_TEST_SUITE_P(Cases, EndOfGame, ::testing::ValuesIn(kEndings), ending_name);

}  // namespace
