#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>

namespace eng {

// The game's one random generator. Seeded from the clock where the rules ask
// for it (randomize), unless a fixed seed was given (--seed, tests), which then
// wins every time so that a run can be replayed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

  void set_fixed_seed(std::optional<std::uint64_t> seed);
  const std::optional<std::uint64_t>& fixed_seed() const { return fixed_; }
  void seed(std::uint64_t s) { gen_.seed(s); }
  void randomize();

  // Uniform real in [lo, hi).
  double real(double lo, double hi);
  // Uniform real in [0, n).
  double real(double n) { return real(0.0, n); }
  // Uniform integer with both ends included.
  long long integer(long long lo, long long hi);
  template <class T>
  T choose(std::initializer_list<T> values) {
    const auto i = integer(0, static_cast<long long>(values.size()) - 1);
    return *(values.begin() + i);
  }

 private:
  std::uint64_t next() { return gen_(); }
  std::mt19937_64 gen_;
  std::optional<std::uint64_t> fixed_;
};

}  // namespace eng
