/*
 * Makes mono sound buffers from formulas and reworks them. The generators size a buffer with
 * sample_count and fill it one sample at a time; the shaping functions then overwrite a buffer in
 * place, so their order counts: a filter run after normalise can change the peak again. mix and
 * concat join finished buffers into a new one. No state outlives a call: filters start from rest
 * and noise restarts from its seed.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"

namespace eng::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double wave_at(Wave w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kSquare:
      return phase < 0.5 ? 1.0 : -1.0;
    case Wave::kSaw:
      return 2.0 * phase - 1.0;
    case Wave::kTriangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
  }
  return 0;
}

}  // namespace

size_t sample_count(double seconds) {
  // Written as a negation so that NaN gives 0 too.
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::lround(seconds * kAudioRate));
}

Samples silence(double seconds) { return Samples(sample_count(seconds), 0.0f); }

Samples tone(Wave wave, double seconds, double f0, double f1, double amplitude) {
  Samples out(sample_count(seconds));
  // Must come before the clamp below, which would turn the -1 that means hold into a glide to 0
  // Hz.
  if (f1 < 0) f1 = f0;
  f0 = std::max(f0, 0.0), f1 = std::max(f1, 0.0);
  const bool glide_exp = f0 > 0 && f1 > 0;
  const double n = static_cast<double>(out.size());
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / n;
    const double f = glide_exp ? f0 * std::pow(f1 / f0, t) : f0 + (f1 - f0) * t;
    out[i] = static_cast<float>(amplitude * wave_at(wave, phase));
    // Phase is summed from the frequency of each step, so a changing pitch bends the wave without
    // a jump in it.
    phase += f / kAudioRate;
    phase -= std::floor(phase);
  }
  return out;
}

Samples render(double seconds, const std::function<double(double)>& f) {
  Samples out(sample_count(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kAudioRate;
    out[i] = static_cast<float>(std::clamp(f(t), -1.0, 1.0));
  }
  return out;
}

double attack_decay(double t, double attack, double length) {
  if (t < attack) return t / attack;
  return std::max(0.0, 1.0 - (t - attack) / (length - attack));
}

void one_pole(Samples& s, double k) {
  double y = 0;
  for (float& v : s) {
    // A share k of the gap is closed per sample: with k 0.25, a step to 1 gives 0.25, then 0.4375.
    y += k * (v - y);
    v = static_cast<float>(y);
  }
}

Samples white_noise(double seconds, std::uint32_t seed, double amplitude) {
  Samples out(sample_count(seconds));
  Noise noise(seed);
  for (float& v : out) v = static_cast<float>(amplitude * noise.next());
  return out;
}

Samples brown_noise(double seconds, std::uint32_t seed, double amplitude) {
  Samples out(sample_count(seconds));
  Noise noise(seed);
  double b = 0;
  for (float& v : out) {
    b = (b + 0.02 * noise.next()) / 1.02;  // leaky, so it never drifts off
    v = static_cast<float>(b);
  }
  normalise(out, amplitude);
  return out;
}

void envelope(Samples& s, const Adsr& env) {
  const double total = static_cast<double>(s.size()) / kAudioRate;
  double a = std::max(0.0, env.attack), d = std::max(0.0, env.decay),
         r = std::max(0.0, env.release);
  // Too long for the sound, so all three shrink alike: 0.1, 0.1 and 0.2 s in a 0.2 s sound become
  // 0.05, 0.05 and 0.1.
  if (a + d + r > total && a + d + r > 0) {
    const double k = total / (a + d + r);
    a *= k, d *= k, r *= k;
  }
  const double sustain = std::clamp(env.sustain, 0.0, 1.0);
  constexpr double kCurve = 5.0;  // decay bends like a struck object's
  const double curve_end = std::exp(-kCurve);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kAudioRate;
    double level;
    if (t < a) {
      level = t / a;
    } else if (t < a + d) {
      const double x = (t - a) / d;
      // Taking off curve_end and rescaling makes the curve land on the sustain level exactly at x
      // = 1; the bare exponential would leave a small step there.
      level = sustain + (1 - sustain) * (std::exp(-kCurve * x) - curve_end) / (1 - curve_end);
    } else {
      level = sustain;
    }
    if (r > 0 && t > total - r) level *= std::max(0.0, (total - t) / r);
    s[i] = static_cast<float>(s[i] * level);
  }
}

void low_pass(Samples& s, double cutoff_hz) {
  // Kept below half the sample rate, where the filter's formulas stop holding.
  const double fc = std::clamp(cutoff_hz, 10.0, kAudioRate * 0.45);
  const double w = kTwoPi * fc / kAudioRate;
  const double alpha = std::sin(w) / (2 * 0.7071067811865476);
  const double cw = std::cos(w);
  const double a0 = 1 + alpha;
  const double b0 = (1 - cw) / 2 / a0, b1 = (1 - cw) / a0, b2 = b0;
  const double a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& v : s) {
    const double x = v;
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    v = static_cast<float>(y);
  }
}

void gain(Samples& s, double g) {
  for (float& v : s) v = static_cast<float>(v * g);
}

void mix_into(Samples& s, const Samples& part, double at_seconds, double part_gain) {
  const size_t at = sample_count(std::max(0.0, at_seconds));
  // Growth is filled with silence, which also covers a gap before a late part; s is never
  // shortened.
  if (s.size() < at + part.size()) s.resize(at + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) s[at + i] += static_cast<float>(part[i] * part_gain);
}

Samples mix(std::initializer_list<Samples> parts) {
  Samples out;
  for (const Samples& p : parts) mix_into(out, p);
  return out;
}

Samples concat(std::initializer_list<Samples> parts) {
  Samples out;
  for (const Samples& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void normalise(Samples& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  if (top <= 0) return;
  gain(s, peak / top);
}

}  // namespace eng::synth
