// Playing the machine: coins from the paying soldier's cash, the spin's
// timing, the payout by the symbols shown, collect, the bonus timer, and a
// paying soldier who is gone.

#include <string>

#include "battle/squad/soldier.h"
#include "slot_fixture.h"
#include "slots/screen/win_schedule.h"

namespace {

using namespace slots_test;
using slots::o_SlotInsertCoin;
using slots::o_SlotPlay;

// Counts how often a sound was started since a mark taken earlier from audio().calls(). The op is
// compared as well as the name, because the log also records other operations, such as stop_all.
int plays_of(eng::World& w, const std::string& name, long from) {
  int n = 0;
  for (const eng::SoundEvent& e : w.audio().since(from)) n += e.name == name && e.op == "play";
  return n;
}

int reel(eng::World& w, int i) { return static_cast<int>(slots::reel(w, i)->image_index); }

TEST_F(Slots, ACoinNeedsTenCashAndTheLastTenGoIn) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 9;
  const long sounds = w().audio().calls();
  const std::string saved = save_text();
  insert_coin();
  EXPECT_EQ(payer->cash, 9);
  EXPECT_EQ(coin()->inserted_Coins, 0);
  EXPECT_EQ(play()->state(), o_SlotPlay::kNoBet);
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kReady);
  EXPECT_EQ(plays_of(w(), "snd_bpress01", sounds), 0);
  EXPECT_EQ(popup(), nullptr) << "a refused coin says nothing";
  EXPECT_EQ(save_text(), saved);

  // Ten is the exact price, so this coin must be taken and leave 0. A check for more than ten
  // would refuse it.
  payer->cash = 10;
  insert_coin();
  EXPECT_EQ(payer->cash, 0);
  EXPECT_EQ(coin()->inserted_Coins, 10);
  EXPECT_EQ(play()->state(), o_SlotPlay::kBetPlaced);
  EXPECT_TRUE(drawn("0")) << "the cash readout";
  EXPECT_TRUE(drawn("10")) << "the bet readout";
}

TEST_F(Slots, OneCoinAtMostEveryNineFramesAndBetsHaveNoLimit) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 1000;
  tap_on(*coin());
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kPressed);
  tap_on(*coin());  // 2 frames later: still pressed
  EXPECT_EQ(coin()->inserted_Coins, 10);
  // The second tap took two frames itself, so with these seven, nine have passed since the first
  // tap ended.
  step(7);
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kReady);
  // Starts at 1 because one coin is already in: 99 more make 100 coins of 10, which uses up the
  // 1000 cash exactly.
  for (int i = 1; i < 100; ++i) insert_coin();
  EXPECT_EQ(coin()->inserted_Coins, 1000);
  EXPECT_EQ(payer->cash, 0);
}

TEST_F(Slots, ASpinTurnsTheReelsTwentyTimesAndShowsItsResultAHundredAndTwoFramesAfterTheRelease) {
  open_machine();
  insert_coin();
  tap_on(*play());  // the release is the tap's second frame
  EXPECT_EQ(play()->state(), o_SlotPlay::kSpinning);
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kLocked);
  int changes = 0, frames = 0;
  // Marked after the coin and PLAY taps, so that only sounds made while the reels turn are counted
  // below.
  const long sounds = w().audio().calls();
  // The limit of 200 makes a spin that does not end fail the checks below instead of hanging the
  // test.
  while (play()->state() == o_SlotPlay::kSpinning && frames < 200) {
    const double before = play()->roleTimer;
    step();
    ++frames;
    changes += play()->roleTimer != before;
  }
  EXPECT_EQ(frames, 102);
  EXPECT_EQ(changes, 20);
  EXPECT_EQ(play()->schedule.playedAmt, 1);
  EXPECT_EQ(play()->finishedImage_1, reel(w(), 0));
  EXPECT_EQ(play()->finishedImage_3, reel(w(), 2));
  EXPECT_GE(plays_of(w(), "snd_bpress01", sounds), 30) << "the reels click as they turn";
  // Coins stay out until collect.
  insert_coin();
  EXPECT_EQ(coin()->inserted_Coins, 10);
}

TEST_F(Slots, ACoinJustBeforePlayLeavesTheCoinButtonLockedUntilCollect) {
  open_machine();
  insert_coin();
  // No wait after this tap, so PLAY comes while the coin button is still pressed. The 20 frames
  // below outlast that press, and its end must not turn the lock back to ready.
  tap_on(*coin());
  tap_on(*play());
  step(20);
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kLocked);
  // The spin is already running, so the PLAY tap inside this helper is ignored and it only waits
  // for the result.
  spin();
  collect();
  EXPECT_EQ(coin()->state(), o_SlotInsertCoin::kReady);
}

TEST_F(Slots, AWinPaysTheBetTimesTheSymbolAndCollectReadiesTheNextBet) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 1000;
  // The first scheduled win falls within five spins of the opening.
  for (int bet = 1; bet <= 5; ++bet) {
    // Collect empties the bet after each round, so it is 30 every time. Cash is read once the
    // coins are in, so any later difference is winnings alone.
    for (int k = 0; k < 3; ++k) insert_coin();
    const double cash_at_spin = payer->cash;
    const long sounds = w().audio().calls();
    spin();
    const int s = reel(w(), 0);
    // The reels shown decide the payout, not the schedule, so a chance triple counts as a win too.
    // With a multiplier of 3 on the first bet, 1000 - 30 = 970 becomes 970 + 90 = 1060.
    if (s == reel(w(), 1) && s == reel(w(), 2)) {
      const double won = 30 * slots::multiplier_of(s);
      EXPECT_EQ(play()->wonAmount, won);
      EXPECT_EQ(payer->cash, cash_at_spin + won);
      EXPECT_EQ(plays_of(w(), "snd_cashreg", sounds), 1);
      // The helper stops on the frame the result arrives; one more frame lets the win text and the
      // new cash be drawn.
      step();
      EXPECT_TRUE(drawn("!!! WON: " + std::to_string(static_cast<int>(won)) + " CASH !!!"));
      EXPECT_TRUE(drawn(std::to_string(static_cast<int>(cash_at_spin + won))));
      collect();
      EXPECT_EQ(play()->state(), o_SlotPlay::kNoBet);
      EXPECT_EQ(coin()->inserted_Coins, 0);
      EXPECT_EQ(play()->wonAmount, 0);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(reel(w(), i), 5);
      EXPECT_EQ(play()->roleTimer, 20);
      // Collect resets the bet, the win, the reels and roleTimer, but must leave the schedule's
      // count alone, or the distance to the next win would start over with each bet.
      EXPECT_EQ(play()->schedule.playedAmt, bet) << "the schedule runs on across bets";
      return;
    }
    EXPECT_EQ(payer->cash, cash_at_spin) << "a loss pays nothing";
    EXPECT_EQ(play()->wonAmount, 0);
    collect();
  }
  // Reached only when all five spins lost, since the first win returns from inside the loop.
  ADD_FAILURE() << "no win in the first five spins";
}

TEST_F(Slots, ClosingDuringASpinPaysNothingAndTheCoinsStaySpent) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 100;
  insert_coin();
  insert_coin();
  tap_on(*play());
  // About halfway through the 102 frames of a spin. The 100 frames after closing pass the point
  // where the result would have come, so a late payout would show in the cash.
  step(50);
  tap_on(*w().first<slots::o_SlotClose>());
  step(100);
  EXPECT_FALSE(open());
  EXPECT_EQ(payer->cash, 80);
}

TEST_F(Slots, ClosingAfterAWinKeepsIt) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 100;
  // A spin is the scheduled win when playedAmt + 1 equals winPoint. Nothing has been played yet,
  // so 1 means the very next spin.
  play()->schedule.winPoint = 1;  // this spin is a scheduled win
  insert_coin();
  spin();
  const double paid = play()->wonAmount;
  ASSERT_GT(paid, 0);
  tap_on(*w().first<slots::o_SlotClose>());
  // The win is credited when the result shows, not at collect: 100 - 10 for the coin, plus what
  // was paid.
  EXPECT_EQ(payer->cash, 90 + paid);
}

TEST_F(Slots, OnceTheBonusTimerRunsOutASpinThatIsNotScheduledWinsAndCollectRestartsTheTimer) {
  open_machine();
  selected()->cash = 100;
  // Puts the scheduled win far beyond this spin, so that a win here can only come from the bonus
  // or a chance triple; winAmount below rules out the latter.
  play()->schedule.winPoint = 50;
  insert_coin();
  // Set after the coin, so its frames do not use up the time. PLAY is pressed with time still left
  // and the spin wins all the same, so the bonus is judged later than the press.
  coin()->timer = 30;  // runs out during the spin
  spin();
  EXPECT_GT(play()->schedule.winAmount, 0);
  EXPECT_GT(play()->wonAmount, 0);
  EXPECT_GT(play()->schedule.winPoint, 50) << "a bonus win moves the schedule on";
  // The timer waits at 0 until collect; it neither goes negative nor restarts by itself.
  EXPECT_EQ(coin()->timer, 0);
  collect();
  EXPECT_EQ(coin()->timer, 16000 - 1) << "set back, then drawn once";
  // With the timer running, collect leaves it alone.
  coin()->timer = 500;
  insert_coin();
  spin();
  collect();
  EXPECT_LT(coin()->timer, 500);
}

// A payer who goes during a spin ends it: the screen closes without a result,
// and his win goes to no one else.
TEST_F(Slots, APayingSoldierWhoIsGoneEndsTheSpinAndNoOneIsPaid) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 100;
  const double others_cash = number(2)->cash;
  // Makes the spin a certain win, so that a payout to the wrong soldier would show up in the
  // other's cash.
  play()->schedule.winPoint = 1;
  insert_coin();
  tap_on(*play());
  payer->destroy();
  step();
  EXPECT_FALSE(open());
  step(110);
  EXPECT_EQ(number(2)->cash, others_cash);
}

TEST_F(Slots, ReleasesOnPlayWithoutABetOrDuringASpinDoNothing) {
  open_machine();
  const long sounds = w().audio().calls();
  tap_on(*play());
  EXPECT_EQ(play()->state(), o_SlotPlay::kNoBet);
  EXPECT_EQ(plays_of(w(), "snd_metalsnds", sounds), 0);
  insert_coin();
  tap_on(*play());
  step(10);
  tap_on(*play());
  EXPECT_EQ(play()->state(), o_SlotPlay::kSpinning);
  // Counted from before the first tap, so this also covers the accepted PLAY in between.
  EXPECT_EQ(plays_of(w(), "snd_metalsnds", sounds), 0);
}

}  // namespace
