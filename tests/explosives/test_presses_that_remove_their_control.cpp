// A finger held on a control that goes in its own press (the C4 button with
// the last remote charge, the timer panel's START) was the control's press:
// it never becomes a tap target, so the soldier neither turns to the finger
// nor fires, in either phase.

#include "battle/hud/joysticks.h"
#include "explosives_fixture.h"

namespace {

using explosives_test::Explosives;

constexpr double kC4ButtonX = 300, kC4ButtonY = 496;
constexpr double kStartX = 512, kTimerRowY = 350;

class ControlGoneInItsPress : public Explosives, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Explosives::SetUp();
    if (GetParam()) {  // the fight phase: OPEN GATES, then YES
      level.tap(392, 100);
      level.tap(467, 375);
      level.step(10);
      ASSERT_FALSE(battle::exists_named(w(), "object_maingateswitch"));
    }
  }
  // Holds finger 0 down at the view point for 12 frames; checks that the
  // control went and that the soldier did not answer the finger.
  void hold_expecting_no_shot(double vx, double vy, const char* control) {
    battle::object_sol_idle* s = soldier();
    const double angle = s->image_angle, rounds = s->machineammo;
    level.finger_down(vx, vy);
    level.step();
    EXPECT_FALSE(battle::exists_named(w(), control)) << "it went in its press";
    level.step(11);
    EXPECT_FALSE(w().exists<battle::object_pointtarget>());
    EXPECT_EQ(s->image_angle, angle) << "he does not turn to the finger";
    EXPECT_EQ(s->machineammo, rounds) << "nor fire at it";
    level.finger_up();
    level.step(2);
  }
};

TEST_P(ControlGoneInItsPress, TheC4ButtonBlowingTheLastCharge) {
  const eng::Id charge = put("object_it_C4", gx(), gy(-80))->id();
  level.step();
  ASSERT_TRUE(battle::exists_named(w(), "o_C4_Button"));
  hold_expecting_no_shot(kC4ButtonX, kC4ButtonY, "o_C4_Button");
  EXPECT_TRUE(gone(charge));
}

TEST_P(ControlGoneInItsPress, TheTimerPanelsStart) {
  eng::Instance* charge = put("object_it_TimerC4", soldier()->x, soldier()->y);
  level.globals().itemselected = 0;
  level.step();
  open_inventory();
  ASSERT_TRUE(battle::exists_named(w(), "o_TimerC4Base"));
  set(*charge, "TimerAmount", 30);
  hold_expecting_no_shot(kStartX, kTimerRowY, "o_c4Timer_StartBtn");
  EXPECT_EQ(field(*charge, "TimerStarted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Phases, ControlGoneInItsPress, ::testing::Bool(),
                         [](const auto& case_info) {
                           return case_info.param ? "Fight" : "Preparation";
                         });

}  // namespace

namespace {

// The C4 button lying over the slot machine: its release went with it, so the
// machine beneath neither opens (which would save and stop the soldier) nor
// answers with its refusal.
TEST_F(Explosives, TheC4ButtonGoneInItsPressLeavesTheSlotMachineBeneathAlone) {
  battle::object_sol_idle* s = soldier();
  s->move_to(1032, 420);
  ring()->move_to(1032, 420);
  level.step(2);
  const eng::Id charge = put("object_it_C4", 1182, 520)->id();
  level.step();
  eng::Instance* machine = battle::first_named(w(), "o_Slotmachine_Colony");
  ASSERT_NE(machine, nullptr);
  ASSERT_TRUE(machine->bbox().contains(w().view().x + kC4ButtonX, w().view().y + 490))
      << "the button lies over the machine";
  const double speed = level.globals().ply_move_speed;
  level.tap(kC4ButtonX, 490);
  level.step(3);
  EXPECT_TRUE(gone(charge));
  EXPECT_FALSE(battle::exists_named(w(), "o_SlotBkg"));
  EXPECT_FALSE(battle::exists_named(w(), "o_popup"));
  EXPECT_EQ(level.globals().ply_move_speed, speed);
}

}  // namespace
