// A release works only the control that took its press: a finger that went
// down on a stick, the fire pad or open ground and comes up over the gate
// switch, the slot machine or the padlock works none of them, and a finger
// held through the fight does not collect the day's reward when it lifts
// over the day-end card.

#include <string>

#include "battle/day/day_cards.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_state.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "hud_fixture.h"

namespace {

using namespace battle;
using namespace hud_test;

constexpr double kGateSwitchX = 392, kGateSwitchY = 100;

class Releases : public Prepared {
 protected:
  // The slot machine's centre on the view.
  double slot_x() { return view_x(*machine()); }
  double slot_y() { return view_y(*machine()); }
  eng::Instance* machine() { return battle::first_named(w(), "o_Slotmachine_Colony"); }
  // Down at one point, dragged to another over ten frames, lifted there.
  void drag(double x0, double y0, double x1, double y1) {
    down(0, x0, y0);
    step(2);
    for (int i = 1; i <= 10; ++i) {
      move(0, x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
      step();
    }
    up(0);
    step(3);
  }
};

TEST_F(Releases, ADragLiftedOverAControlWorksNothing) {
  ASSERT_NE(machine(), nullptr);
  struct From {
    const char* what;
    double x, y;
  };
  const From starts[] = {
      {"MOVE", kMoveX, kMoveY}, {"FIRE", kFireX, kFireY}, {"open ground", kGroundX, kGroundY}};
  for (const From& from : starts) {
    SCOPED_TRACE(from.what);
    drag(from.x, from.y, kGateSwitchX, kGateSwitchY);
    EXPECT_FALSE(hud::gate_question(w())) << "lifted over the gate switch";
    drag(from.x, from.y, slot_x(), slot_y());
    EXPECT_FALSE(hud::slot_screen(w())) << "lifted over the slot machine";
    EXPECT_FALSE(battle::exists_named(w(), "o_popup")) << "nor does it refuse";
    drag(from.x, from.y, kLockX, kLockY);
    EXPECT_TRUE(hud::locked(w())) << "lifted over the padlock";
  }
  // The same controls still answer a tap of their own.
  tap(kLockX, kLockY);
  step();
  EXPECT_FALSE(hud::locked(w()));
  tap(kLockX, kLockY);
  step();
  ASSERT_TRUE(hud::locked(w()));
  tap(slot_x(), slot_y());
  step();
  EXPECT_TRUE(hud::slot_screen(w()));
}

TEST_F(Releases, AControlPressedAndDraggedOffWorksOnlyWhenLiftedBackOnIt) {
  drag(kGateSwitchX, kGateSwitchY, kGroundX, kGroundY);
  EXPECT_FALSE(hud::gate_question(w())) << "lifted off the switch";
  down(0, kGateSwitchX, kGateSwitchY);
  step();
  move(0, kGroundX, kGroundY);
  step(3);
  move(0, kGateSwitchX + 5, kGateSwitchY);
  step();
  up(0);
  step(2);
  EXPECT_TRUE(hud::gate_question(w())) << "dragged off and back: the switch's own release";
}

TEST_F(Releases, AFingerHeldThroughTheFightDoesNotCollectTheRewardWhenItLifts) {
  tap(kGateSwitchX, kGateSwitchY);
  tap(467, 375);  // YES
  step(10);
  ASSERT_FALSE(battle::exists_named(w(), "object_maingateswitch"));
  down(0, 392, 320);  // open ground below the soldier: he fires at it
  step(5);
  level.days().fullz = 1;
  w().create<o_z01_idle>(w().view().x + 600, w().view().y + 100)->zomb01health = 0;
  ASSERT_TRUE(level.step_until([&] { return w().exists<o_dayendcont>(); }, 5));
  step(3);
  up(0);
  step(3);
  ASSERT_TRUE(w().exists<o_dayendcont>());
  EXPECT_EQ(static_cast<int>(w().first<o_dayendcont>()->alarm[0]), -1) << "not collected";
  tap(392, 320);
  step();
  EXPECT_NE(static_cast<int>(w().first<o_dayendcont>()->alarm[0]), -1)
      << "a tap of its own collects it";
}

}  // namespace
