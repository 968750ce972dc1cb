// The three C4 charges, set off by fingers: the C4 button blows the last
// placed first, one a tap; the timer panel sets and starts a count; the
// domino button starts a chain that runs 10 frames a link.

#include "explosives_fixture.h"

namespace {

using explosives_test::Explosives;

constexpr double kC4ButtonX = 300, kC4ButtonY = 496;

class C4 : public Explosives {};

TEST_F(C4, TapsBlowTheRemoteChargesLastPlacedFirstAndTheLastTapTakesTheButton) {
  std::vector<eng::Id> ids;
  for (int k = 0; k < 3; ++k) {
    ids.push_back(put("object_it_C4", gx(k * 60), gy())->id());
    level.step();
    EXPECT_EQ(field(*w().get(ids.back()), "C4_number"), k + 1);
  }
  ASSERT_TRUE(battle::exists_named(w(), "o_C4_Button"));
  for (int k = 2; k >= 0; --k) {
    level.finger_down(kC4ButtonX, kC4ButtonY);
    level.step();
    EXPECT_FALSE(gone(ids[k])) << "the tap arms it for the next frame";
    level.finger_up();
    level.step();
    EXPECT_TRUE(gone(ids[k]));
    for (int j = 0; j < k; ++j) EXPECT_FALSE(gone(ids[j])) << "tap " << 3 - k;
  }
  EXPECT_FALSE(battle::exists_named(w(), "o_C4_Button"));
}

// A ghost standing blocked is no charge: the tap blows the placed one, and
// the button stays for the charge the ghost becomes.
TEST_F(C4, AGhostIsNoChargeAndKeepsTheButtonForItself) {
  const eng::Id placed = put("object_it_C4", gx(), gy())->id();
  level.step();
  eng::Instance* waiting = ghost("object_it_C4");
  level.tap(kC4ButtonX, kC4ButtonY);
  level.step();
  EXPECT_TRUE(gone(placed));
  ASSERT_TRUE(w().get(waiting->id()));
  EXPECT_TRUE(battle::exists_named(w(), "o_C4_Button"));

  items::placeable(*waiting)->placed = 1;
  waiting->move_to(gx(), gy(40));
  level.step();
  EXPECT_EQ(field(*waiting, "C4_number"), 1);
  const eng::Id waiting_id = waiting->id();
  level.tap(kC4ButtonX, kC4ButtonY);
  EXPECT_TRUE(gone(waiting_id));
  EXPECT_FALSE(battle::exists_named(w(), "o_C4_Button"));
}

TEST_F(C4, NoTapActsWhilePlaceIsUp) {
  const eng::Id id = put("object_it_C4", gx(), gy())->id();
  level.step();
  const eng::Id place = w().create(eng::Kinds::find("object_placebtn"), 0, 0)->id();
  level.tap(kC4ButtonX, kC4ButtonY);
  EXPECT_FALSE(gone(id));
  if (eng::Instance* still = w().get(place)) still->destroy();
  level.tap(kC4ButtonX, kC4ButtonY);
  EXPECT_TRUE(gone(id));
}

class TimerPanel : public Explosives {
 protected:
  static constexpr double kMinusX = 352, kPlusX = 432, kStartX = 512, kRowY = 350;
  eng::Instance* charge = nullptr;
  void SetUp() override {
    Explosives::SetUp();
    // The charge under the ring: with the inventory open and nothing
    // selected it gets the touch marker, which brings the timer panel.
    charge = put("object_it_TimerC4", soldier()->x, soldier()->y);
    level.globals().itemselected = 0;
    level.step();
    open_inventory();
    ASSERT_TRUE(battle::exists_named(w(), "o_TimerC4Base"));
  }
};

TEST_F(TimerPanel, SetToThreeItBlows82FramesAfterTheStartTap) {
  for (int k = 0; k < 4; ++k) level.tap(kPlusX, kRowY);
  level.tap(kMinusX, kRowY);
  EXPECT_EQ(field(*charge, "TimerAmount"), 3);
  const eng::Id id = charge->id();
  level.finger_down(kStartX, kRowY);
  level.step();  // the start tap
  EXPECT_EQ(field(*charge, "TimerStarted"), 1);
  EXPECT_FALSE(battle::exists_named(w(), "o_TimerC4Base"));
  EXPECT_FALSE(battle::exists_named(w(), "o_touchitem")) << "the options go";
  level.finger_up();
  EXPECT_EQ(frames_until_gone(id, 200), 82);
  EXPECT_EQ(blasts(), 1);
}

TEST_F(TimerPanel, StartAtZeroDoesNothingAndMinusStopsAtZero) {
  level.tap(kMinusX, kRowY);
  EXPECT_EQ(field(*charge, "TimerAmount"), 0);
  level.tap(kStartX, kRowY);
  EXPECT_EQ(field(*charge, "TimerStarted"), 0);
  EXPECT_TRUE(battle::exists_named(w(), "o_TimerC4Base"));
}

// Plus counts up to 100000 and no further.
TEST_F(TimerPanel, PlusStopsAtItsLimit) {
  set(*charge, "TimerAmount", 99999);
  const int clicks = sounds("snd_placement");
  level.tap(kPlusX, kRowY);
  EXPECT_EQ(field(*charge, "TimerAmount"), 100000);
  EXPECT_EQ(sounds("snd_placement"), clicks + 1);
  level.tap(kPlusX, kRowY);
  EXPECT_EQ(field(*charge, "TimerAmount"), 100000);
  EXPECT_EQ(sounds("snd_placement"), clicks + 1) << "a refused tap is silent";
}

TEST_F(TimerPanel, SetToOneItBlowsTwoFramesAfterStart) {
  level.tap(kPlusX, kRowY);
  const eng::Id id = charge->id();
  level.finger_down(kStartX, kRowY);
  level.step();
  level.finger_up();
  EXPECT_EQ(frames_until_gone(id, 10), 2);
}

TEST_F(C4, ADominoChainOfFiveRunsFromTheLastPlaced10FramesALink) {
  std::vector<eng::Id> ids;
  for (int k = 0; k < 5; ++k) {
    ids.push_back(put("object_it_DominoC4", gx(k * 50), gy(80))->id());
    level.step();
    EXPECT_EQ(field(*w().get(ids.back()), "Number"), k + 1);
  }
  eng::Instance* button = battle::first_named(w(), "o_Domino_C4_Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x, w().get(ids[0])->x) << "it stands on the first domino";
  level.finger_down(vx(button->x), vy(button->y));
  level.step();
  level.finger_up();
  EXPECT_EQ(field(*button, "Trigger_Started"), 1);
  // Number 5 blows on the frame after the tap, then one every 10 frames.
  std::vector<int> blown_at(5, -1);
  for (int f = 1; f <= 60; ++f) {
    level.step();
    for (int k = 0; k < 5; ++k) {
      if (blown_at[k] < 0 && gone(ids[k])) blown_at[k] = f;
    }
  }
  EXPECT_EQ(blown_at, (std::vector<int>{41, 31, 21, 11, 1}));
  EXPECT_FALSE(battle::exists_named(w(), "o_Domino_C4_Button"));
}

}  // namespace
