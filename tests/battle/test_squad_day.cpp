// A whole day fought with the squad on its starting command, stay and
// attack: the player fires only with the selected soldier, the squad fires
// on its own, and every kill, the squad's too, pays the selected soldier.

#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/hud/hud_command.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"

namespace {

using namespace battle;
using namespace day_flow;

constexpr double kLetThemInTo = 1300;  // the gate is at x 1424

TEST(SquadDay, DayThreeIsWonWithTheSquadFiringAndEveryKillPaysTheSelectedSoldier) {
  level_test::Level level;
  eng::World& w = level.w();
  // A new game's squad on day 3: the day's count is taken afresh, 30.
  level.step();
  level.days().day = 3;
  level.days().zcreated = 0;
  level.step();
  ASSERT_EQ(level.days().fullz, 30);
  tap(level, kCard);
  open_gates(level);
  ASSERT_EQ(w.first<object_compcontrol>()->command, 4);

  object_sol_idle* leader = nullptr;
  object_sol_idle* squad = nullptr;
  for (object_sol_idle* s : w.all<object_sol_idle>()) (s->selected == 1 ? leader : squad) = s;
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(squad, nullptr);
  const eng::Id leader_id = leader->id(), squad_id = squad->id();
  const double leader_cash = leader->cash, squad_cash = squad->cash;
  const double squad_rounds = squad->machineammo;

  // A player who lets them come in through the gate before he fires, so
  // that the squad has its share of the fight.
  ZombieHunter hunter(level, [](const o_z01_idle& z) { return z.x < kLetThemInTo; });
  bool won = false;
  for (int i = 0; i < 8000 && !won; ++i) {
    hunter.aim();
    level.step();
    won = w.exists<o_dayendcont>();
  }
  hunter.lift();
  ASSERT_TRUE(won);
  leader = w.get_as<object_sol_idle>(leader_id);
  squad = w.get_as<object_sol_idle>(squad_id);
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(squad, nullptr) << "the squad soldier held his ground and lived";
  EXPECT_LT(squad->machineammo, squad_rounds) << "the squad fired on its own";
  EXPECT_EQ(leader->cash, leader_cash + 30 * 20) << "all 30 kills paid to the selected soldier";
  EXPECT_EQ(squad->cash, squad_cash) << "the squad's own kills pay him nothing";
}

}  // namespace
