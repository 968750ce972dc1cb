#pragma once

namespace eng {
class Random;
}

namespace slots {

// Which spins win and by how much. The reels only show what this decides:
// wins fall on the spins that `winPoint` names, counted from the opening of
// the slot screen, each scheduled win pushing the next one further away the
// bigger it was; once the bonus timer has run out, a spin that is not
// scheduled wins anyway from a richer list.
struct WinSchedule {
  double playedAmt = 0;  // spins finished since the slot screen opened
  double winPoint = 0;   // the spin on which the next scheduled win falls
  double winAmount = 0;  // the multiplier decided for the last spin, 0 for a loss

  // A fresh schedule: the first win falls on one of the first five spins.
  void start(eng::Random& rnd);
  // Counts one finished spin and decides its multiplier (also kept in
  // winAmount): 0 for a loss, else 2, 3, 4, 5, 10 or 100.
  double next_spin(eng::Random& rnd, bool bonus_due);
};

// The symbol (reel frame, 0 to 5) that pays `multiplier`, and the reverse;
// -1 and 0 for values that belong to no symbol.
int symbol_of(double multiplier);
double multiplier_of(int symbol);

inline constexpr int kSymbols = 6;
inline constexpr int kIdleSymbol = 5;

// The three symbols a spin shows: three of a kind for a win, a near miss or a
// plain mixture for a loss (which may still happen to line up three).
struct ReelSymbols {
  int reel[3];
};
ReelSymbols show_result(eng::Random& rnd, double multiplier);
ReelSymbols random_symbols(eng::Random& rnd);

}  // namespace slots
