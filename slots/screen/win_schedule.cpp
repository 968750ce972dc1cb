#include "slots/screen/win_schedule.h"

#include "engine/core/random.h"

namespace slots {
namespace {

constexpr double kMultipliers[kSymbols] = {2, 3, 4, 5, 10, 100};

// A scheduled win: 38 equal chances, most of them small.
double scheduled_multiplier(eng::Random& rnd) {
  const long long draw = rnd.integer(0, 37);
  if (draw <= 20) return 2;
  if (draw <= 27) return 3;
  if (draw <= 32) return 4;
  if (draw <= 35) return 5;
  if (draw == 36) return 10;
  return 100;
}

// How many spins after a scheduled win of `m` the next one falls.
long long gap_after_scheduled(eng::Random& rnd, double m) {
  if (m <= 4) return rnd.integer(1, 5);
  if (m == 5) return rnd.integer(3, 7);
  return rnd.integer(5, 7);
}

// How far a bonus win of `m` moves the next scheduled win on.
long long gap_after_bonus(eng::Random& rnd, double m) {
  if (m <= 4) return rnd.integer(1, 3);
  if (m == 5) return rnd.integer(2, 5);
  if (m == 10) return rnd.integer(3, 7);
  return rnd.integer(5, 9);
}

// Draws again while it equals `other`, at most three times: a hint of
// variety, not a guarantee.
int differing_symbol(eng::Random& rnd, int first, int other) {
  int s = first;
  for (int tries = 0; tries < 3 && s == other; ++tries) s = static_cast<int>(rnd.integer(0, 5));
  return s;
}

}  // namespace

void WinSchedule::start(eng::Random& rnd) {
  playedAmt = 0;
  winPoint = static_cast<double>(rnd.integer(1, 5));
  winAmount = 0;
}

double WinSchedule::next_spin(eng::Random& rnd, bool bonus_due) {
  playedAmt += 1;
  if (playedAmt != winPoint) {
    if (bonus_due) {
      winAmount = rnd.choose<double>({2, 3, 3, 4, 4, 5, 10, 100});
      winPoint += static_cast<double>(gap_after_bonus(rnd, winAmount));
    } else {
      winAmount = 0;
    }
  } else {
    winAmount = scheduled_multiplier(rnd);
    winPoint += static_cast<double>(gap_after_scheduled(rnd, winAmount));
  }
  return winAmount;
}

int symbol_of(double multiplier) {
  for (int s = 0; s < kSymbols; ++s) {
    if (kMultipliers[s] == multiplier) return s;
  }
  return -1;
}

double multiplier_of(int symbol) {
  return symbol >= 0 && symbol < kSymbols ? kMultipliers[symbol] : 0;
}

ReelSymbols random_symbols(eng::Random& rnd) {
  ReelSymbols out{};
  for (int& s : out.reel) s = static_cast<int>(rnd.integer(0, 5));
  return out;
}

ReelSymbols show_result(eng::Random& rnd, double multiplier) {
  if (const int s = symbol_of(multiplier); s >= 0) return {{s, s, s}};
  if (rnd.integer(0, 2) == 0) {
    // A near miss: a pair on two neighbouring reels, the odd one out beside it.
    const bool left_pair = rnd.integer(0, 1) == 0;
    const int p = static_cast<int>(rnd.integer(0, 5));
    const int q = differing_symbol(rnd, static_cast<int>(rnd.integer(0, 5)), p);
    return left_pair ? ReelSymbols{{p, p, q}} : ReelSymbols{{p, q, q}};
  }
  ReelSymbols out = random_symbols(rnd);
  out.reel[0] = differing_symbol(rnd, out.reel[0], out.reel[1]);
  return out;
}

}  // namespace slots
