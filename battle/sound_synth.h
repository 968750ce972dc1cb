#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/sounds.h"

namespace battle::synth {

// Small helpers for the battle's synthesised sounds: each builds mono
// samples at the runtime's rate.

inline int samples_for(double seconds) { return static_cast<int>(seconds * eng::kAudioRate); }

// Repeatable white noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 20001) / 10000.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Attack-decay envelope: rises over `attack` seconds, then decays to 0 at the end.
inline double envelope(double t, double attack, double length) {
  if (t < attack) return t / attack;
  return std::max(0.0, 1.0 - (t - attack) / (length - attack));
}

// A sound whose sample at time t is `f(t)`, clipped to [-1, 1].
inline std::vector<float> render(double seconds, const std::function<double(double)>& f) {
  std::vector<float> out(static_cast<size_t>(samples_for(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / eng::kAudioRate;
    out[i] = static_cast<float>(std::clamp(f(t), -1.0, 1.0));
  }
  return out;
}

// One-pole low-pass over a buffer, `k` in (0, 1]: smaller is darker.
inline void low_pass(std::vector<float>& s, double k) {
  double y = 0;
  for (float& v : s) {
    y += k * (v - y);
    v = static_cast<float>(y);
  }
}

}  // namespace battle::synth
