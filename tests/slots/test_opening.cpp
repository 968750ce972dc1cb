// Opening and closing the slot machine: when a release on it opens the slot
// screen, what opening saves and sets, the message when it refuses, and the
// close button.

#include <string>
#include <vector>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/joysticks.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "frontend/pause/pause_menu.h"
#include "slot_fixture.h"

namespace {

using namespace slots_test;
using slots::o_SlotPlay;

TEST_F(Slots, OpeningSavesWithThePreparationSpeedThenStopsTheSoldierAndBuildsTheScreen) {
  ASSERT_EQ(speed(), 6);
  ASSERT_FALSE(std::filesystem::exists(save_path()));
  const long from = w().audio().calls();
  open_machine();
  EXPECT_TRUE(std::filesystem::exists(save_path()));
  EXPECT_EQ(speed(), 0);
  int placements = 0;
  for (const eng::SoundEvent& e : w().audio().since(from)) placements += e.name == "snd_placement";
  EXPECT_EQ(placements, 1);

  // Every part at its offset from the view's centre, one of each.
  struct Part {
    const char* kind;
    double dx, dy;
  };
  const std::vector<Part> parts = {{"o_SlotBkg", 0, 0},
                                   {"o_SlotClose", 310, -200},
                                   {"o_SlotPlay", 155, 133},
                                   {"o_SlotInsertCoin", -170, 132},
                                   {"o_SlotDisplay_01", -135, -25},
                                   {"o_SlotDisplay_02", 0, -25},
                                   {"o_SlotDisplay_03", 135, -25}};
  for (const Part& p : parts) {
    const auto& list = w().list(eng::Kinds::find(p.kind));
    ASSERT_EQ(list.size(), 1u) << p.kind;
    EXPECT_EQ(view_x(*list[0]), 392 + p.dx) << p.kind;
    EXPECT_EQ(view_y(*list[0]), 256 + p.dy) << p.kind;
  }
  EXPECT_EQ(play()->instpos, selected()->id());
  EXPECT_EQ(coin()->instpos, selected()->id());
  EXPECT_EQ(play()->state(), o_SlotPlay::kNoBet);
  EXPECT_EQ(coin()->inserted_Coins, 0);
  EXPECT_EQ(w().first<slots::o_SlotDisplay_01>()->image_index, 5);
}

TEST_F(Slots, TheSavedSpeedIsTheOneBeforeOpening) {
  battle::globals(w()).ply_move_speed = 5;
  open_machine();
  level.reopen();
  step();
  EXPECT_EQ(speed(), 5) << "the game continues at the speed it had, not the machine's 0";
}

TEST_F(Slots, WhileOpenTheBackKeyDoesNothingAndTheSoldierCannotWalk) {
  open_machine();
  const long sounds = w().audio().calls();
  back_key(true);
  step(3);
  back_key(false);
  step();
  EXPECT_FALSE(w().exists<battle::PauseMenu>());
  for (const eng::SoundEvent& e : w().audio().since(sounds)) {
    EXPECT_NE(e.op, "stop_all");
  }
  const double x = selected()->x, y = selected()->y;
  down(0, hud_test::kMoveX + 50, hud_test::kMoveY);
  step(20);
  up(0);
  step();
  EXPECT_EQ(selected()->x, x);
  EXPECT_EQ(selected()->y, y);
}

TEST_F(Slots, CloseRemovesEveryPartAndSetsTheSpeedToSixAndTheNextOpeningStartsFresh) {
  open_machine();
  battle::globals(w()).ply_move_speed = 3;  // whatever it was
  tap_on(*w().first<slots::o_SlotClose>());
  EXPECT_FALSE(open());
  EXPECT_EQ(speed(), 6);
  for (const char* kind : {"o_SlotClose", "o_SlotPlay", "o_SlotInsertCoin", "o_SlotDisplay_01",
                           "o_SlotDisplay_02", "o_SlotDisplay_03"}) {
    EXPECT_TRUE(w().list(eng::Kinds::find(kind)).empty()) << kind;
  }
  open_machine();
  EXPECT_EQ(coin()->timer, 16000 - 1);  // drawn once since
  EXPECT_EQ(play()->schedule.playedAmt, 0);
  EXPECT_GE(play()->schedule.winPoint, 1);
  EXPECT_LE(play()->schedule.winPoint, 5);
}

TEST_F(Slots, AReleaseOnTheMachineWhileOpenSavesAgainAndBuildsNothing) {
  open_machine();
  // Make the machine reachable outside the screen, as when it lies beside it.
  machine().x = w().view().x + 20;
  machine().y = w().view().y + 500;
  std::filesystem::remove(save_path());
  battle::globals(w()).ply_move_speed = 6;
  tap_machine();
  EXPECT_TRUE(std::filesystem::exists(save_path()));
  EXPECT_EQ(speed(), 0);
  EXPECT_EQ(w().count<slots::o_SlotBkg>(), 1);
  EXPECT_EQ(w().count<slots::o_SlotPlay>(), 1);
}

TEST_F(Slots, TheHintAppearsUnderTheMachineOnceTheRingReachesIt) {
  step(5);
  EXPECT_FALSE(w().exists<slots::o_SlotPressButton>());
  battle::object_selectring* ring = w().first<battle::object_selectring>();
  battle::object_sol_idle* s = selected();
  s->x = ring->x = machine().x;
  s->y = ring->y = machine().y;
  step(2);
  const auto* hint = w().first<slots::o_SlotPressButton>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->x, machine().x - 1);
  EXPECT_EQ(hint->y, machine().y + 60);
  s->x = ring->x = machine().x - 300;
  step(5);
  EXPECT_EQ(w().count<slots::o_SlotPressButton>(), 1) << "it stays once shown";
}

// --- refusals ---

// Panels that other parts of the game bring; where this build has none, a
// plain kind of that name stands in.
template <int N>
struct PanelStandin : eng::Instance {};
template <int N>
eng::KindId kind_named(const char* name) {
  const eng::KindId k = eng::Kinds::find(name);
  return k != eng::kNoKind ? k : eng::Kinds::add<PanelStandin<N>>(name);
}

struct Refusal {
  const char* name;
  void (*make)(level_test::Level& level);
};

class Refused : public Slots, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, AReleaseShowsMessage26AndOpensNothing) {
  GetParam().make(level);
  step();
  tap_machine();
  EXPECT_FALSE(open());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->popmessage, 26);
  EXPECT_EQ(battle::popup_text(26), "CLOSE PREVIOUS TASK & TRY AGAIN");
}

const Refusal kRefusals[] = {
    {"FightPhase",
     [](level_test::Level& l) { l.w().first<battle::object_maingateswitch>()->destroy(); }},
    {"GateQuestion",
     [](level_test::Level& l) { l.tap(battle::kGateSwitchViewX, battle::kGateSwitchViewY); }},
    {"DayCard", [](level_test::Level& l) { l.w().create<battle::o_dayframe>(0, 0); }},
    {"DayEndCard", [](level_test::Level& l) { l.w().create<battle::o_dayendcont>(0, 0); }},
    {"Tutorial", [](level_test::Level& l) { l.w().create<battle::o_tutorialController>(0, 0); }},
    {"CommandPanel",
     [](level_test::Level& l) {
       // Opened by a touch on COMMAND, held for a few frames and lifted.
       l.finger_down(620, 496);
       l.step(3);
       l.finger_up();
       l.step(2);
     }},
    {"InventoryPanel", [](level_test::Level& l) { l.tap(hud_test::kInvX, hud_test::kInvY); }},
    {"TimerC4Panel",
     [](level_test::Level& l) { l.w().create(kind_named<3>("o_TimerC4Base"), 0, 0); }},
    {"HudUnlocked", [](level_test::Level& l) { l.tap(hud_test::kLockX, hud_test::kLockY); }},
};

INSTANTIATE_TEST_SUITE_P(Slots, Refused, ::testing::ValuesIn(kRefusals),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(Slots, WithTheTradeScreenOpenAReleaseDoesNothingAtAll) {
  w().create<battle::TradeScreen>(w().view().x + 392, w().view().y + 256);
  tap_machine();
  EXPECT_FALSE(open());
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(Slots, UnderTheCommandButtonARefusedReleaseShowsNoMessage) {
  w().first<battle::object_maingateswitch>()->destroy();
  const battle::object_compcontrol* command = w().first<battle::object_compcontrol>();
  ASSERT_NE(command, nullptr);
  machine().x = command->x;
  machine().y = command->y;
  tap_machine();
  EXPECT_FALSE(open());
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(Slots, ARefusalWhileMessage26IsUpSavesNothingAndReplacesItWithAFreshOne) {
  w().first<battle::object_maingateswitch>()->destroy();
  tap_machine();
  EXPECT_FALSE(std::filesystem::exists(save_path()));
  ASSERT_NE(popup(), nullptr);
  const eng::Id first = popup()->id();
  step(30);
  tap_machine();
  ASSERT_NE(popup(), nullptr);
  EXPECT_NE(popup()->id(), first);
  EXPECT_EQ(w().count<battle::o_popup>(), 1);
  step(50);
  EXPECT_NE(popup(), nullptr) << "its 60 frames started again";
}

// The paying soldier can die while the screen is open (bitten, or caught in
// his own blast): the screen closes with him, so the player is never left
// with a screen whose payer is gone and whose close button is off the view.
TEST_F(Slots, WhenItsPayerDiesTheScreenClosesAndTheNextSoldierWalks) {
  number(2)->move_to(500, 1200);
  step();
  open_machine();
  selected()->life = -10;
  step(60);
  EXPECT_FALSE(open());
  for (const char* kind : {"o_SlotClose", "o_SlotPlay", "o_SlotInsertCoin", "o_SlotDisplay_01"}) {
    EXPECT_TRUE(w().list(eng::Kinds::find(kind)).empty()) << kind;
  }
  EXPECT_EQ(speed(), 6);
  ASSERT_NE(selected(), nullptr);
  EXPECT_EQ(selected()->solnum, 2) << "the selection passed on";
  back_key(true);
  step(2);
  back_key(false);
  step();
  EXPECT_TRUE(w().exists<battle::PauseMenu>()) << "the back key works again";
}

// A click on the fire pad where the machine lies under it is the pad's: it
// does not open the machine as well.
TEST_F(Slots, UnderTheFirePadAClickIsThePadsAlone) {
  const battle::o_assaultfire* pad = w().first<battle::o_assaultfire>();
  ASSERT_NE(pad, nullptr);
  machine().x = pad->x;
  machine().y = pad->y;
  tap(view_x(*pad), view_y(*pad));
  step(2);
  EXPECT_FALSE(open());
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(speed(), 6);
}

}  // namespace
