#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace eng::synth {

// Building blocks for sounds made in code: mono samples at kAudioRate.
using Samples = std::vector<float>;

enum class Wave { kSine, kSquare, kSaw, kTriangle };

size_t sample_count(double seconds);

Samples silence(double seconds);

// xorshift32 white noise in [-1, 1): a fixed, portable sequence, so a sound is
// the same everywhere.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ / 2147483648.0 - 1.0);
  }

 private:
  std::uint32_t s_;
};

// A sound whose sample at time t (seconds) is f(t), clipped to [-1, 1].
Samples render(double seconds, const std::function<double(double)>& f);

// Rises over `attack` seconds, then falls in a straight line to 0 at `length`.
double attack_decay(double t, double attack, double length);

// A tone gliding from f0 to f1 Hz over its length (exponentially, as pitch is
// heard); f1 < 0 holds f0.
Samples tone(Wave wave, double seconds, double f0, double f1 = -1, double amplitude = 1);

// Noise in [-amplitude, amplitude], the same for the same seed. Brown noise
// (integrated white noise) is dark and rumbling: booms, wind, engines.
Samples white_noise(double seconds, std::uint32_t seed = 1, double amplitude = 1);
Samples brown_noise(double seconds, std::uint32_t seed = 1, double amplitude = 1);

// Attack and decay from the start, release to silence at the end, the sustain
// level in between; times in seconds, shortened to fit a short sound.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;  // level, 0..1
  double release = 0.05;
};
void envelope(Samples& s, const Adsr& env);

// Two-pole low-pass (Butterworth) at cutoff_hz.
void low_pass(Samples& s, double cutoff_hz);
// One-pole smoothing, k in (0, 1]: smaller is darker.
void one_pole(Samples& s, double k);

void gain(Samples& s, double g);

// Adds `part` into `s` starting at `at_seconds`, growing `s` as needed.
void mix_into(Samples& s, const Samples& part, double at_seconds = 0, double part_gain = 1);

// All parts added from the start; the result is as long as the longest.
Samples mix(std::initializer_list<Samples> parts);

// The parts one after another.
Samples concat(std::initializer_list<Samples> parts);

// Scales so that the loudest sample is `peak` (silence stays silent).
void normalise(Samples& s, double peak = 0.9);

}  // namespace eng::synth
