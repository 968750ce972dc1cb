// A soldier bitten to death counts as one more zombie of the day and rises as
// one; when the day's last zombie falls while he waits, he rises at once, so
// the day can still be fought to its end.

#include "battle/day/day_cards.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "combat_fixture.h"
#include "day_flow_play.h"

namespace {

using namespace battle;
using combat_test::Combat;

TEST_F(Combat, AFallenSoldierRisesAtOnceWhenTheLastZombieFallsAndTheDayEnds) {
  level.days().fullz = 1;  // one zombie of the day left
  object_sol_idle* two = number(2);
  const eng::Id fallen = two->id();
  w().create<o_z01_idle>(two->x, two->y);
  two->life = 0.5;
  step(2);
  ASSERT_NE(w().get_as<o_sol_bitenup>(fallen), nullptr);
  EXPECT_EQ(level.days().fullz, 2);

  day_flow::ZombieHunter hunter(level);
  bool risen = false;
  for (int i = 0; i < 1500 && !w().exists<o_dayendcont>(); ++i) {
    hunter.aim();
    step();
    ASSERT_FALSE(w().get_as<o_sol_bitenup>(fallen) && !w().exists<o_z01_idle>())
        << "waiting with no zombie left";
    risen = risen || w().get_as<o_z01_idle>(fallen) != nullptr;
  }
  hunter.lift();
  EXPECT_TRUE(risen);
  EXPECT_TRUE(w().exists<o_dayendcont>()) << "both shot: the day is over";
  EXPECT_EQ(level.days().fullz, 0);
  EXPECT_EQ(level.globals().newday, 0);
}

}  // namespace
