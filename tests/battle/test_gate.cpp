// The OPEN GATES switch and its question, played through the first finger.

#include "battle/day/gate_switch.h"
#include "battle/day/green_glows.h"
#include "battle/horde/zombie_ai.h"
#include "battle/level/level_fixtures.h"
#include "day_flow_play.h"

namespace {

using namespace battle;
using namespace day_flow;
using level_test::Level;

// A new game whose day card was tapped away: the switch is ready.
class Gate : public ::testing::Test {
 protected:
  // The first step builds the level and its day card; the tap removes the card. The switch's image
  // tells its state: 0 waits behind the card, 1 is ready, 2 has the question open.
  void SetUp() override {
    level.step();
    tap(level, kCard);
    ASSERT_EQ(gate_switch()->image_index, 1);
  }
  eng::World& w() { return level.w(); }
  // Looked up anew at each call, since the switch is destroyed when the gate opens; the result is
  // then null, which the tests use as a sign of it.
  object_maingateswitch* gate_switch() { return w().first<object_maingateswitch>(); }
  // True while even one of the three parts remains, so a false result means that the whole
  // question is gone.
  bool question_open() {
    return w().exists<object_gateask>() || w().exists<o_gateyes>() || w().exists<o_gateno>();
  }
  // True only with all four blockers in place. Its negation would hold with just one missing, so
  // the test of the opening checks each of them.
  bool gate_shut() {
    return w().exists<o_maingate>() && w().exists<o_maingate_2>() && w().exists<o_maingate_3>() &&
           w().exists<o_maingate_4>();
  }
  // Releases the finger on a spot; returns the frame of the release.
  long release_on(Spot s) {
    // Down for one step and up for the next, so the release falls in a known frame from which the
    // tests can count.
    level.finger_down(s.x, s.y);
    level.step();
    level.finger_up();
    level.step();
    return w().frame();
  }

  Level level;
};

TEST_F(Gate, NoClosesTheQuestionAndKeepsTheGateShut) {
  tap(level, kOpenGates);
  EXPECT_EQ(gate_switch()->image_index, 2);
  ASSERT_TRUE(w().exists<object_gateask>());
  ASSERT_TRUE(w().exists<o_gateyes>());
  ASSERT_TRUE(w().exists<o_gateno>());
  tap(level, kNo);
  EXPECT_FALSE(question_open());
  EXPECT_EQ(gate_switch()->image_index, 1);
  // Well past the 10 frames a YES takes, so a delayed opening would have happened by now.
  level.step(30);
  EXPECT_TRUE(gate_shut());
  EXPECT_NE(gate_switch(), nullptr);
  // And the question can be asked again.
  tap(level, kOpenGates);
  EXPECT_TRUE(w().exists<object_gateask>());
}

TEST_F(Gate, YesOpensTheGateTenFramesAfterItsLastRelease) {
  tap(level, kOpenGates);
  release_on(kYes);
  level.step(4);
  // This release comes 6 frames after the first. Had the first timer run on, the gate would open
  // at second + 4, inside the stretch in which it must still be shut.
  const long second = release_on(kYes);  // restarts the 10 frames
  while (w().frame() < second + 9) level.step();
  EXPECT_TRUE(gate_shut());
  EXPECT_NE(gate_switch(), nullptr);
  level.step();
  EXPECT_FALSE(w().exists<o_maingate>());
  EXPECT_FALSE(w().exists<o_maingate_2>());
  EXPECT_FALSE(w().exists<o_maingate_3>());
  EXPECT_FALSE(w().exists<o_maingate_4>());
  EXPECT_EQ(gate_switch(), nullptr);
  EXPECT_FALSE(question_open());
  // A release on YES once the switch is gone does nothing: there is no YES.
}

TEST_F(Gate, NoWithinTheTenFramesKeepsItShutButTheZombieSoundsStillBegin) {
  tap(level, kOpenGates);
  const long yes = release_on(kYes);
  tap(level, kNo);
  // Passes the tenth frame after YES, when the gate would have opened without the NO.
  level.step(20);
  EXPECT_TRUE(gate_shut());
  EXPECT_NE(gate_switch(), nullptr);

  while (w().frame() < yes + 100) level.step();
  long first_groan = -1;
  for (const eng::SoundEvent& e : w().audio().log()) {
    // Keeps the first match only; rfind with position 0 tests whether the name begins with the
    // prefix.
    if (first_groan < 0 && e.op == "play" && e.name.rfind("snd_zamb", 0) == 0)
      first_groan = e.frame;
  }
  EXPECT_EQ(first_groan, yes + 100) << "the ambient zombie sounds begin 100 frames after YES";
}

TEST_F(Gate, YesLeavesARunningAmbientTimerAlone) {
  o_zcontroller* zc = w().first<o_zcontroller>();
  // YES normally starts this timer at about 100 frames. With 500 already on it, a value above 400
  // afterwards shows that it merely counted down and was not set again.
  zc->alarm[0] = 500;
  tap(level, kOpenGates);
  release_on(kYes);
  EXPECT_GT(zc->alarm[0], 400);
}

TEST_F(Gate, ASwitchSetBackToReadyClosesTheQuestion) {
  tap(level, kOpenGates);
  // The question follows the switch's image, so setting the image is enough to close it, without a
  // touch on NO.
  gate_switch()->image_index = 1;  // as the back key does
  level.step();
  EXPECT_FALSE(question_open());
  level.step(20);
  EXPECT_TRUE(gate_shut());
}

TEST(GateSwitch, WaitsHiddenBehindTheDayCardThenTurnsReadyWithAGlow) {
  // Uses a level of its own, because the fixture's set-up would already have tapped the card away.
  Level level;
  eng::World& w = level.w();
  level.step();
  ASSERT_EQ(w.first<object_maingateswitch>()->image_index, 0);
  EXPECT_FALSE(drawn(w, "OPEN GATES"));
  tap(level, kCard);
  EXPECT_EQ(w.first<object_maingateswitch>()->image_index, 1);
  EXPECT_TRUE(drawn(w, "OPEN GATES"));
  EXPECT_TRUE(w.exists<o_greenlight01>());
  tap(level, kNo);  // nothing there: the question is not open
  EXPECT_EQ(w.first<object_maingateswitch>()->image_index, 1);
  level.step(100);
  EXPECT_FALSE(w.exists<o_greenlight01>()) << "the glow fades and goes";
}

TEST(GateLeaves, SwingBackOnceTheDaysLastZombieIsDown) {
  Level level;
  level.step();
  object_maingateA* leaf = level.w().first<object_maingateA>();
  // Turned by hand instead of through a fight. The angle and the direction are both set, as both
  // must return to 0.
  leaf->image_angle = 40;
  leaf->set_direction(40);
  level.step();
  EXPECT_EQ(leaf->image_angle, 40) << "while the day runs";
  level.globals().newday = 0;
  level.step();
  EXPECT_EQ(leaf->image_angle, 0);
  EXPECT_EQ(leaf->direction(), 0);
}

}  // namespace
