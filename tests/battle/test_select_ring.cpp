// The select ring and the soldier switch, in a new game of the level: the
// ring rides its soldier, moves on when he is gone, takes a citizen when no
// soldier is left; a tap on the switch finds the next soldier by number.

#include <vector>

#include "battle/day/day_cards.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/rules/globals.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "level_harness.h"

namespace {

using namespace battle;
using level_test::Level;

constexpr double kSwitchX = 200, kSwitchY = 480;

// A new game with its day card tapped away: soldiers 1 and 2, the ring on 1.
class Squad : public ::testing::Test {
 protected:
  void SetUp() override {
    level.step();
    level.tap(392, 256);
    ASSERT_FALSE(w().exists<o_dayframe>());
    ASSERT_EQ(w().count<object_sol_idle>(), 2);
  }
  eng::World& w() { return level.w(); }
  object_selectring* ring() { return w().first<object_selectring>(); }
  object_sol_idle* number(int n) {
    for (object_sol_idle* s : w().all<object_sol_idle>()) {
      if (s->solnum == n) return s;
    }
    return nullptr;
  }
  object_sol_idle* soldier(double x, double y, int solnum) {
    object_sol_idle* s = w().create<object_sol_idle>(x, y);
    s->solnum = solnum;
    return s;
  }
  object_sol_idle* under_ring() { return w().at_point<object_sol_idle>(ring()->x, ring()->y); }
  void put_ring_on(object_sol_idle* s) {
    w().create<object_selectring>(s->x, s->y);
    level.step(2);
    ASSERT_EQ(w().count<object_selectring>(), 1);
  }
  // Some zombie must exist for the switch to act; this one stands far off.
  void far_zombie() { w().create<o_z01_idle>(2300, 100)->zomb01health = 1e9; }

  Level level;
};

TEST_F(Squad, TheRingRidesItsSoldier) {
  object_sol_idle* s = number(1);
  ASSERT_EQ(under_ring(), s);
  s->motion_set(30, 3);
  s->image_angle = 45;
  level.step(10);
  EXPECT_EQ(ring()->x, s->x);
  EXPECT_EQ(ring()->y, s->y);
  EXPECT_EQ(ring()->image_angle, 45);
  EXPECT_EQ(ring()->direction(), 30);
  EXPECT_EQ(s->selected, 1);
  EXPECT_EQ(number(2)->selected, 0);
}

TEST_F(Squad, WhenHisSoldierIsGoneTheRingGoesToTheFirstSoldierInInstanceOrder) {
  object_sol_idle* three = soldier(1000, 600, 3);
  put_ring_on(three);
  ASSERT_EQ(under_ring(), three);
  object_sol_idle* two = number(2);
  put_ring_on(two);
  two->destroy();
  level.step();
  EXPECT_EQ(under_ring(), number(1)) << "the first soldier, not the next by number";
}

TEST_F(Squad, WithNoSoldierLeftACitizenTakesUpArmsTheFrameAfterTheRingReachesHim) {
  const o_man_idle* first_citizen = w().first<o_man_idle>();
  const double cx = first_citizen->x, cy = first_citizen->y;
  const int citizens = w().count<o_man_idle>();
  w().each<object_sol_idle>([](object_sol_idle& s) { s.destroy(); });
  level.step();
  EXPECT_EQ(ring()->x, cx);
  EXPECT_EQ(ring()->y, cy);
  EXPECT_FALSE(w().exists<object_sol_idle>());
  level.step();
  ASSERT_EQ(w().count<object_sol_idle>(), 1);
  object_sol_idle* recruit = w().first<object_sol_idle>();
  EXPECT_EQ(recruit->x, cx);
  EXPECT_EQ(recruit->y, cy);
  EXPECT_EQ(recruit->cash, 100) << "the soldier defaults, not the new-game kit";
  EXPECT_EQ(recruit->recruitticket, 0);
  EXPECT_EQ(w().count<o_man_idle>(), citizens - 1);
  level.step();
  EXPECT_EQ(recruit->selected, 1);
}

TEST_F(Squad, WithNoSoldierAndNoCitizenTheRingRemovesItself) {
  w().each<object_sol_idle>([](object_sol_idle& s) { s.destroy(); });
  w().each<o_man_idle>([](o_man_idle& m) { m.destroy(); });
  level.step();
  EXPECT_FALSE(w().exists<object_selectring>());
}

TEST_F(Squad, OfTwoRingsTheNewestStaysAndBothCountForTheFrameOfTheSwitch) {
  const eng::Id old_ring = ring()->id();
  object_sol_idle* two = number(2);
  const eng::Id fresh = w().create<object_selectring>(two->x, two->y)->id();
  level.step();
  EXPECT_FALSE(w().get(old_ring));
  EXPECT_TRUE(w().get(fresh));
  EXPECT_EQ(w().count<object_selectring>(), 1);
  level.step();
  EXPECT_EQ(two->selected, 1);
  EXPECT_EQ(number(1)->selected, 0);
}

// One tap on the switch: finger down for a frame, then up. Returns the
// switch's number after each following frame, until a new ring is made.
std::vector<double> tap_and_search(Level& level, int frames) {
  level.finger_down(kSwitchX, kSwitchY);
  level.step();
  level.finger_up();
  std::vector<double> seen;
  o_changesol* sw = level.w().first<o_changesol>();
  for (int i = 0; i < frames; ++i) {
    const size_t rings = static_cast<size_t>(level.w().count<object_selectring>());
    level.step();
    seen.push_back(sw->soldid);
    if (level.w().count<object_selectring>() > static_cast<int>(rings) || sw->select == 1) break;
  }
  return seen;
}

TEST_F(Squad, ATapSearchesUpwardOneNumberAFrameAndWrapsPastTen) {
  far_zombie();
  soldier(900, 1000, 5);
  put_ring_on(number(2));
  o_changesol* sw = w().first<o_changesol>();
  sw->soldid = 2;
  level.step();

  // The finger's lift, then 3, 4, and soldier 5 on the third number tried.
  std::vector<double> seen = tap_and_search(level, 20);
  EXPECT_EQ(seen, (std::vector<double>{2, 3, 4, 5}));
  level.step();
  EXPECT_EQ(under_ring(), number(5));
  EXPECT_EQ(number(5)->selected, 1);
  EXPECT_EQ(number(2)->selected, 0);
  EXPECT_EQ(sw->image_index, 0);

  // The next tap tries 6 to 10 and 11 wraps to 1: soldier 1 on the sixth.
  seen = tap_and_search(level, 20);
  EXPECT_EQ(seen, (std::vector<double>{5, 6, 7, 8, 9, 10, 1}));
  level.step();
  EXPECT_EQ(under_ring(), number(1));
}

TEST_F(Squad, TheSwitchFillsItsSlotsAndANewSoldierTakesTheFirstNumberNeverHeld) {
  far_zombie();
  level.step();
  o_changesol* sw = w().first<o_changesol>();
  EXPECT_EQ(sw->one, number(1)->id());
  EXPECT_EQ(sw->two, number(2)->id());
  number(2)->destroy();
  level.step();
  EXPECT_EQ(w().create<object_sol_idle>(700, 700)->solnum, 3) << "2 stays taken";
}

TEST_F(Squad, BeforeAnyZombieTheSwitchDoesNothing) {
  ASSERT_FALSE(w().exists<o_z01_idle>());
  o_changesol* sw = w().first<o_changesol>();
  level.finger_down(kSwitchX, kSwitchY);
  level.step();
  level.finger_up();
  level.step(5);
  EXPECT_EQ(sw->image_index, 0);
  EXPECT_EQ(sw->one, 0);
}

// A recruit made before the day's first zombie takes a number of his own,
// and the switch reaches him once it acts.
TEST_F(Squad, ASoldierMadeBeforeTheFirstZombieTakesANumberOfHisOwn) {
  ASSERT_FALSE(w().exists<o_z01_idle>());
  const object_sol_idle* recruit = w().create<object_sol_idle>(700, 700);
  EXPECT_EQ(recruit->solnum, 3);
  far_zombie();
  level.step();
  std::vector<const object_sol_idle*> selected;
  for (int i = 0; i < 3; ++i) {
    tap_and_search(level, 15);
    level.step();
    selected.push_back(under_ring());
  }
  EXPECT_EQ(selected, (std::vector<const object_sol_idle*>{number(2), recruit, number(1)}));
}

// Slots are never cleared while the room lasts; once all ten have held a
// soldier, a new one takes the number of one who fell, not none.
TEST_F(Squad, WithEverySlotOnceHeldANewSoldierTakesAFallenOnesNumber) {
  far_zombie();
  for (int n = 3; n <= 10; ++n) EXPECT_EQ(w().create<object_sol_idle>(700, 700)->solnum, n);
  level.step();
  ASSERT_NE(number(4), nullptr);
  number(4)->destroy();
  level.step();
  EXPECT_EQ(w().create<object_sol_idle>(700, 700)->solnum, 4);
}

TEST_F(Squad, WithOneSoldierTheSwitchIsHiddenAndAPressOnlyEndsTheSelection) {
  far_zombie();
  number(2)->destroy();
  level.step();
  o_changesol* sw = w().first<o_changesol>();
  EXPECT_FALSE(sw->visible);
  level.globals().itemselected = 1;
  std::vector<double> seen = tap_and_search(level, 5);
  EXPECT_EQ(level.globals().itemselected, 0);
  EXPECT_EQ(seen, (std::vector<double>{1, 1, 1, 1, 1}));
  EXPECT_EQ(w().count<object_selectring>(), 1);
  EXPECT_EQ(sw->image_index, 0);
}

}  // namespace
