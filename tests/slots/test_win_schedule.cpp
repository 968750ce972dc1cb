// The odds over long runs with fixed seeds: how often each multiplier comes,
// how the chance of a win climbs over the first spins after opening, the
// distances between wins, bonus wins and what a loss shows. And one long
// session played by hand, whose books must balance.

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "slot_fixture.h"
#include "slots/screen/win_schedule.h"

namespace {

using slots::WinSchedule;

// Observed share `hits / n` within four standard errors of `p`.
void expect_share(long hits, long n, double p, const char* what) {
  const double share = static_cast<double>(hits) / n;
  // The error comes from the expected share, not the observed one, so zero hits still get a real
  // tolerance. For p = 1/6 and 600000 spins it is about 0.00048, which allows 0.0019 either way.
  // The fixed seeds make each run repeat the same draws.
  const double se = std::sqrt(p * (1 - p) / n);
  EXPECT_NEAR(share, p, 4 * se) << what;
}

TEST(WinSchedule, InTheLongRunEachMultiplierComesAsOftenAsTheTableSays) {
  eng::Random rnd(7);
  WinSchedule s;
  s.start(rnd);
  constexpr long kSpins = 600000;
  std::map<double, long> seen;
  // Keyed by the multiplier returned, with 0 for a loss. The shares fit the gaps tested further
  // down: of 38 wins, 33 are followed by a mean gap of 3, three by 5 and two by 6, so 126 spins
  // hold 38 wins and 88 losses, or 44/63.
  for (long i = 0; i < kSpins; ++i) ++seen[s.next_spin(rnd, false)];
  expect_share(seen[2], kSpins, 1.0 / 6, "x2");
  expect_share(seen[3], kSpins, 1.0 / 18, "x3");
  expect_share(seen[4], kSpins, 5.0 / 126, "x4");
  expect_share(seen[5], kSpins, 1.0 / 42, "x5");
  expect_share(seen[10], kSpins, 1.0 / 126, "x10");
  expect_share(seen[100], kSpins, 1.0 / 126, "x100");
  expect_share(seen[0], kSpins, 44.0 / 63, "loss");
  // Looking up a missing multiplier above would have added it with a count of 0, so this catches
  // extra outcomes; a missing one fails its share instead.
  EXPECT_EQ(seen.size(), 7u) << "no other outcome";
}

TEST(WinSchedule, TheChanceOfAWinOverTheFirstSpinsAfterOpening) {
  eng::Random rnd(11);
  constexpr long kOpenings = 200000;
  // The first win is equally likely on spins 1 to 5, hence 0.2. Spin 2 adds a win on spin 1
  // followed by a gap of 1, which only 2, 3 and 4 allow: 0.2 × 33/38 × 1/5 = 0.0347. From spin 6
  // the first win no longer contributes, so the chance drops.
  const double expected[8] = {0.2, 0.2347, 0.2755, 0.3265, 0.3869, 0.2620, 0.2820, 0.3012};
  long wins[8] = {};
  for (long k = 0; k < kOpenings; ++k) {
    WinSchedule s;
    // A new schedule for each opening, but one generator throughout; seeding it again here would
    // repeat the same opening.
    s.start(rnd);
    for (int n = 0; n < 8; ++n) wins[n] += s.next_spin(rnd, false) > 0;
  }
  for (int n = 0; n < 8; ++n) expect_share(wins[n], kOpenings, expected[n], "spin");
}

TEST(WinSchedule, WinsFallAtTheDistancesEachWinAllows) {
  eng::Random rnd(3);
  struct Range {
    // Starts inside out, so the first gap recorded replaces both ends.
    long lo = 1000, hi = 0;
  };
  std::map<double, Range> gap_after;
  Range first;
  for (int opening = 0; opening < 20000; ++opening) {
    WinSchedule s;
    s.start(rnd);
    long last_win = 0;
    double last_m = 0;
    for (long spin = 1; spin <= 60; ++spin) {
      const double m = s.next_spin(rnd, false);
      if (m == 0) continue;
      // A gap belongs to the win before it, so last_m is updated only afterwards. 3 and 4 share
      // the entry of 2 because they allow the same distances. Spins count from 1, so last_win 0
      // can stand for no win yet.
      Range& r = last_win == 0 ? first : gap_after[last_m == 3 || last_m == 4 ? 2 : last_m];
      const long gap = spin - last_win;
      r.lo = std::min(r.lo, gap), r.hi = std::max(r.hi, gap);
      last_win = spin, last_m = m;
    }
  }
  // Exact ends need enough samples to reach them: about 18 wins in each of 20000 openings, of
  // which roughly 1 in 38 is a 10 and as many a 100.
  EXPECT_EQ(first.lo, 1);
  EXPECT_EQ(first.hi, 5);
  EXPECT_EQ(gap_after[2].lo, 1) << "after 2, 3 or 4";
  EXPECT_EQ(gap_after[2].hi, 5);
  EXPECT_EQ(gap_after[5].lo, 3);
  EXPECT_EQ(gap_after[5].hi, 7);
  EXPECT_EQ(gap_after[10].lo, 5);
  EXPECT_EQ(gap_after[10].hi, 7);
  EXPECT_EQ(gap_after[100].lo, 5);
  EXPECT_EQ(gap_after[100].hi, 7);
}

TEST(WinSchedule, WithTheBonusDueEverySpinWinsAndUnscheduledOnesComeFromTheBonusList) {
  eng::Random rnd(5);
  WinSchedule s;
  s.start(rnd);
  std::map<double, long> bonus;
  long n = 0;
  for (long i = 0; i < 400000; ++i) {
    // Must be read before the call, which moves playedAmt and can move winPoint.
    const bool scheduled = s.playedAmt + 1 == s.winPoint;
    const double m = s.next_spin(rnd, true);
    ASSERT_GT(m, 0);
    // A count beyond winPoint could not match it again, and scheduled wins would stop.
    ASSERT_LE(s.playedAmt, s.winPoint) << "the schedule is never overtaken";
    if (!scheduled) ++bonus[m], ++n;
  }
  // Shares are of the unscheduled wins only, not of all 400000 spins.
  expect_share(bonus[2], n, 1.0 / 8, "bonus x2");
  expect_share(bonus[3], n, 1.0 / 4, "bonus x3");
  expect_share(bonus[4], n, 1.0 / 4, "bonus x4");
  expect_share(bonus[5], n, 1.0 / 8, "bonus x5");
  expect_share(bonus[10], n, 1.0 / 8, "bonus x10");
  expect_share(bonus[100], n, 1.0 / 8, "bonus x100");
}

TEST(WinSchedule, AWinShowsItsSymbolThriceAndALossRarelyLinesUpThree) {
  eng::Random rnd(9);
  for (double m : {2.0, 3.0, 4.0, 5.0, 10.0, 100.0}) {
    const slots::ReelSymbols r = slots::show_result(rnd, m);
    EXPECT_EQ(r.reel[0], slots::symbol_of(m));
    EXPECT_EQ(r.reel[1], r.reel[0]);
    EXPECT_EQ(r.reel[2], r.reel[0]);
  }
  constexpr long kLosses = 1000000;
  long triples = 0, pairs = 0;
  for (long i = 0; i < kLosses; ++i) {
    const slots::ReelSymbols r = slots::show_result(rnd, 0);
    triples += r.reel[0] == r.reel[1] && r.reel[1] == r.reel[2];
    // Compares neighbouring reels only, and triples count here too.
    pairs += r.reel[0] == r.reel[1] || r.reel[1] == r.reel[2];
  }
  // A near miss (one in three) keeps its odd reel off the pair but for
  // (1/6)^4; a plain loss redraws reel 1 off reel 2 but for (1/6)^4, and
  // reel 3 then matches with 1/6.
  expect_share(triples, kLosses, std::pow(1.0 / 6, 4) / 3 + std::pow(1.0 / 6, 5) * 2 / 3,
               "three of a kind on a loss");
  EXPECT_GT(pairs, kLosses / 3) << "near misses show a pair";
}

// A long session at the machine, coin and PLAY and collect by finger.
class Session : public slots_test::Slots {};

TEST_F(Session, PlayedByHandTheScheduleHoldsAndTheBooksBalance) {
  open_machine();
  battle::object_sol_idle* payer = selected();
  payer->cash = 5000;
  double staked = 0, paid = 0;
  long last_win = 0;
  double last_m = 0;
  // Spins and collects alone take 120 × (104 + 2) = 12720 frames of the bonus timer's 16000. Many
  // more rounds could let bonus wins in, which do not keep to the gaps checked below.
  for (long n = 1; n <= 120; ++n) {
    // Bets cycle through 2, 3 and 1 coins, 240 in all. That is 2400 cash, so 5000 lasts even
    // without a win and no coin is refused, which would make staked wrong.
    const int coins = 1 + static_cast<int>(n % 3);
    for (int k = 0; k < coins; ++k) insert_coin();
    staked += 10 * coins;
    spin();
    const double m = play()->schedule.winAmount;
    // Read before collect, which sets it back to 0. It is added even when the schedule gave a
    // loss, so a chance triple stays in the books.
    paid += play()->wonAmount;
    if (m > 0) {
      EXPECT_EQ(play()->wonAmount, 10 * coins * m);
      const long gap = n - last_win;
      if (last_win == 0) {
        EXPECT_LE(gap, 5);
      } else if (last_m <= 4) {
        EXPECT_LE(gap, 5);
      } else if (last_m == 5) {
        EXPECT_GE(gap, 3);
      } else {
        EXPECT_GE(gap, 5);
      }
      last_win = n, last_m = m;
    }
    collect();
  }
  EXPECT_EQ(play()->schedule.playedAmt, 120);
  // No gap is longer than 7, so the last win should fall on spin 114 or later.
  EXPECT_GT(last_win, 100) << "wins keep coming";
  EXPECT_EQ(payer->cash, 5000 - staked + paid);
}

}  // namespace
