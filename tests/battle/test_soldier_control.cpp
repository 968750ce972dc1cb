// The soldiers' life rules and the selected soldier's walk: bites and
// zombie contact, death, the life cap, the health bar, the obstacle mark,
// dust, and walls that stop a walk.

#include <vector>

#include "battle/day/day_system.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/hud/joysticks.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/soldier_control.h"
#include "battle/squad/soldier_death.h"
#include "hud_fixture.h"

namespace {

using namespace battle;
using namespace hud_test;

// The start is a position in the audio log, taken from calls() before the steps under test, and
// not a frame number.
int plays(eng::World& w, std::string_view sound, long from) {
  int n = 0;
  for (const eng::SoundEvent& e : w.audio().since(from)) n += e.name == sound && e.op == "play";
  return n;
}

TEST_F(Prepared, ZombiesAndBitesTakeHalfALifeAFrameHoweverManyTouchHim) {
  object_sol_idle* s = selected();
  // The zombies stand 4 pixels apart so that all three overlap him, and two bites are added on
  // top. If each of the five took its own share he would lose 2.5 a frame instead of 0.5.
  for (int i = 0; i < 3; ++i) w().create<o_z01_idle>(s->x + 4 * i, s->y);
  w().create<o_z01bite>(s->x, s->y);
  w().create<o_z01bite>(s->x + 3, s->y);
  for (int frame = 1; frame <= 20; ++frame) {
    step();
    // The exact comparison holds because halves have no rounding error in a double.
    EXPECT_EQ(s->life, 100 - 0.5 * frame);
  }
  EXPECT_TRUE(w().exists<o_solHurtRed>()) << "the selected soldier's screen flashes";
  EXPECT_EQ(number(2)->life, 100) << "nothing touches soldier 2";
}

TEST_F(Prepared, UnbrokenContactKillsInThe200thFrameAndHeRisesAsTheDaysExtraZombie) {
  object_sol_idle* s = selected();
  const double fullz = w().first<o_daysystem>()->fullz;
  // He is followed by id because the same instance turns from soldier to bitten man to zombie.
  // get_as gives null once the id no longer belongs to the type asked for, and that is how each
  // change is seen.
  const eng::Id id = s->id();
  w().create<o_z01_idle>(s->x, s->y);  // bites from where it stands
  // At half a life a frame, 199 frames take 99.5 of his 100, so he must still be a soldier with
  // 0.5 left; the next frame takes the rest.
  step(199);
  ASSERT_EQ(w().get_as<object_sol_idle>(id), s);
  EXPECT_EQ(s->life, 0.5);
  step();
  EXPECT_EQ(w().get_as<object_sol_idle>(id), nullptr) << "no longer a soldier";
  EXPECT_NE(w().get_as<o_sol_bitenup>(id), nullptr);
  EXPECT_EQ(w().first<o_daysystem>()->fullz, fullz + 1);
  EXPECT_TRUE(w().exists<o_blspill01>());
  EXPECT_EQ(w().count<object_sol_idle>(), 1);
  // Once the zombie that killed him has walked off, he rises as one.
  ASSERT_TRUE(level.step_until([&] { return w().get_as<o_z01_idle>(id) != nullptr; }, 300));
  EXPECT_EQ(w().get_as<o_z01_idle>(id)->zomb01health, 15);
}

TEST_F(Prepared, TheThresholdPainSoundsNeedABiteSomewhere) {
  object_sol_idle* two = number(2);
  o_z01_idle* z = w().create<o_z01_idle>(two->x, two->y);
  z->Frozen = 1, z->normal = 0;  // a frozen zombie bites no one
  two->life = 70.5;
  // The log position is taken before the steps, so that only sounds made while his life passes 70
  // are counted.
  long from = w().audio().calls();
  step(2);  // 70.5 -> 70 -> 69.5: body contact alone, no bite anywhere
  EXPECT_EQ(two->life, 69.5);
  EXPECT_EQ(plays(w(), o_sol_idle_control::kPainSound, from), 0);

  two->life = 50;
  // The bite lies 1000 pixels off and cannot touch him. It is the zombie's body, still on him,
  // that costs him life, while the bite merely has to exist for the sound to play.
  w().create<o_z01bite>(two->x + 1000, two->y);  // a bite far away
  from = w().audio().calls();
  step();
  EXPECT_EQ(plays(w(), o_sol_idle_control::kPainSound, from), 1) << "at exactly 50";
}

TEST_F(Prepared, AtLifeZeroWithNoZombieAnywhereHeWaitsAndCannotBeDriven) {
  object_sol_idle* s = selected();
  ASSERT_FALSE(w().exists<o_z01_idle>());
  s->life = 0;
  down(0, kMoveX, kMoveY);
  step(2);
  move(0, kMoveX + 40, kMoveY);
  step(5);
  EXPECT_EQ(w().count<object_sol_idle>(), 2) << "no zombie: he does not die yet";
  EXPECT_EQ(s->speed(), 0);
  up(0);
  step(3);
  // The zombie is 600 pixels away and never reaches him in the one step that follows. That it
  // exists is enough to let a soldier at life 0 die.
  w().create<o_z01_idle>(s->x + 600, s->y);
  step();
  EXPECT_EQ(w().count<object_sol_idle>(), 1);
}

TEST_F(Prepared, LifeIsCutBackTo100AndTheHealthBarFollowsTheBands) {
  object_sol_idle* s = selected();
  s->life = 105;
  step();
  EXPECT_EQ(s->life, 100);
  struct Band {
    double life;
    int frame;
  };
  // A limit belongs to the lower band: 90.5 still shows frame 0 and 90 already shows 1. The bands
  // are ten wide down to 10, where the last ten is split, so 5.5 gives 9 and 5 gives 10. A life
  // above 100 has no frame and gives -1.
  const std::vector<Band> bands = {{100, 0},  {90.5, 0}, {90, 1},  {80.5, 1}, {55, 4}, {20, 8},
                                   {10.5, 8}, {10, 9},   {5.5, 9}, {5, 10},   {0, 10}, {101, -1}};
  for (const Band& b : bands) EXPECT_EQ(health_bar_frame(b.life), b.frame) << b.life;
}

TEST_F(Prepared, ASoldierIsSolidWhileAnythingIsWithin10Pixels) {
  object_sol_idle* two = number(2);
  two->move_to(1100, 1200);  // alone in the yard
  step();
  EXPECT_FALSE(two->solid);
  // Placed 9 pixels beyond the right edge of his box, just inside the limit. A puff of dust is
  // used to show that the neighbour need not be solid or a fighter.
  w().create<o_buls01>(two->bbox().right + 9, two->y);
  step();
  EXPECT_TRUE(two->solid);
  EXPECT_TRUE(selected()->solid) << "the ring lies on the selected soldier";
}

TEST_F(Prepared, AWalkingSoldierPuffsDustAFrameAfterHeStartsThenEvery30Or60) {
  object_sol_idle* s = selected();
  down(0, kMoveX, kMoveY);
  step(2);
  move(0, kMoveX, kMoveY - 40);
  std::vector<long> puffs;
  // The highest puff id seen so far. A later puff has a higher id, so new_puff reports each one
  // once, however many frames it stays in the room.
  eng::Id newest = 0;
  const auto new_puff = [&] {
    bool seen = false;
    for (const o_buls01* p : w().all<o_buls01>()) {
      if (p->id() > newest) newest = p->id(), seen = true;
    }
    return seen;
  };
  for (int i = 0; i < 200; ++i) {
    step();
    if (new_puff()) puffs.push_back(w().frame());
  }
  ASSERT_GE(puffs.size(), 3u);
  for (size_t i = 1; i < puffs.size(); ++i) {
    const long gap = puffs[i] - puffs[i - 1];
    EXPECT_TRUE(gap == 30 || gap == 60) << gap;
  }
  up(0);
  step(3);
  EXPECT_EQ(s->speed(), 0);
  // Seventy frames outlast the longest gap of 60, so a dust timer that kept running after he
  // stopped would have fired by now.
  step(70);
  EXPECT_FALSE(new_puff()) << "standing still raises no dust";
}

// The walls stop a walk; along a wall he slides on the free axis.
TEST_F(Prepared, AWallStopsTheSelectedSoldierAndHeSlidesAlongIt) {
  object_sol_idle* s = selected();
  // Beside the colony's east wall (x 1408), south of the gate's opening.
  s->move_to(1370, 1100);
  // The steps let the ring catch up with him after the move; the check below makes sure that the
  // stick will drive him and not another soldier.
  step(3);
  ASSERT_EQ(selected(), s);
  down(0, kMoveX, kMoveY);
  step(2);
  move(0, kMoveX + 40, kMoveY - 40);  // north-east, into the wall
  step(40);
  const object_coll01* wall = w().at_point<object_coll01>(1420, 1100);
  ASSERT_NE(wall, nullptr);
  EXPECT_LE(s->bbox().right, wall->bbox().left) << "never into the wall";
  EXPECT_LT(s->y, 1100 - 100) << "he slid north along it";
  up(0);
  step(3);
}

}  // namespace
