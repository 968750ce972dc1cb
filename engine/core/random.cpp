#include "engine/core/random.h"

#include <chrono>

namespace eng {

void Random::set_fixed_seed(std::optional<std::uint64_t> seed) {
  fixed_ = seed;
  if (fixed_) gen_.seed(*fixed_);
}

void Random::randomize() {
  if (fixed_) {
    gen_.seed(*fixed_);
    return;
  }
  gen_.seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// Mapped by hand rather than through <random>'s distributions, whose output
// differs between standard libraries: a seed must replay the same game anywhere.
double Random::real(double lo, double hi) {
  const double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return lo + (hi - lo) * u;
}

long long Random::integer(long long lo, long long hi) {
  if (hi < lo) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  if (span == 0) return static_cast<long long>(next());
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return lo + static_cast<long long>(r % span);
}

}  // namespace eng
