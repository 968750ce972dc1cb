// The zombies' groans and roar, and the day's switch and card sounds.

#include <algorithm>
#include <cmath>

#include "battle/horde/sounds_battle.h"
#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace battle {
namespace {

namespace synth = eng::synth;

using synth::attack_decay;
using synth::render;

constexpr double kTau = 2 * 3.14159265358979323846;

// A throaty groan: a buzzing low tone that wavers and sags, over breath.
std::vector<float> groan(double seconds, double pitch, double sag, double wobble,
                         std::uint32_t seed) {
  // The seed is fixed by the caller, so a given groan comes out the same on each render.
  synth::Noise noise(seed);
  double phase = 0;
  auto s = render(seconds, [&](double t) {
    // The pitch falls in a straight line to `pitch * (1 - sag)`: 95 with a sag of 0.3 ends near
    // 66.5, while the negative sag of snd_zamb05 lifts 105 to 126. The sine sways it by 6% either
    // way.
    const double f = pitch * (1 - sag * t / seconds) * (1 + 0.06 * std::sin(kTau * wobble * t));
    // Phase is summed sample by sample because the frequency keeps changing; this relies on
    // samples being rendered in order, once each.
    phase += f / eng::kAudioRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    const double env = attack_decay(t, 0.12, seconds);
    return env * (0.55 * saw + 0.25 * noise.next());
  });
  synth::one_pole(s, 0.12);
  for (float& v : s) v *= 2.2f;
  return s;
}

}  // namespace

// Each length is written twice, as `.seconds` and inside the synth function, so change both
// together.
void register_battle_sounds() {
  using eng::Sounds;
  Sounds::add(
      {.name = "snd_zamb01", .seconds = 1.2, .synth = [] { return groan(1.2, 95, 0.3, 5, 11); }});
  Sounds::add(
      {.name = "snd_zamb02", .seconds = 0.9, .synth = [] { return groan(0.9, 120, 0.4, 7, 12); }});
  Sounds::add(
      {.name = "snd_zamb03", .seconds = 1.5, .synth = [] { return groan(1.5, 80, 0.2, 3, 13); }});
  Sounds::add(
      {.name = "snd_zamb04", .seconds = 0.7, .synth = [] { return groan(0.7, 140, 0.5, 9, 14); }});
  Sounds::add(
      {.name = "snd_zamb05", .seconds = 1.1, .synth = [] { return groan(1.1, 105, -0.2, 4, 15); }});
  Sounds::add({.name = "snd_zangry01", .seconds = 1.4, .synth = [] {
                 // The roar is a groan that starts higher, at 150, and sags further, to about
                 // 67.5.
                 auto s = groan(1.4, 150, 0.55, 11, 21);
                 synth::Noise n(22);
                 // The gain and the added hiss can push a sample past full scale, so the sum is
                 // clamped to -1..1.
                 for (size_t i = 0; i < s.size(); ++i)
                   s[i] = std::clamp(s[i] * 1.4f + 0.1f * n.next(), -1.0f, 1.0f);
                 return s;
               }});
  // A clank of steel: inharmonic partials that ring down fast.
  Sounds::add({.name = "snd_metalsnds", .seconds = 0.5, .synth = [] {
                 return render(0.5, [](double t) {
                   // By the end at 0.5 s the envelope is down to about 0.011, so the cut-off is
                   // barely heard.
                   const double env = std::exp(-9 * t);
                   return env * 0.5 *
                          (std::sin(kTau * 523 * t) + 0.7 * std::sin(kTau * 1390 * t) +
                           0.5 * std::sin(kTau * 2210 * t));
                 });
               }});
  // A ratchet: a run of short clicks.
  Sounds::add({.name = "snd_Wrench", .seconds = 0.45, .synth = [] {
                 synth::Noise n(31);
                 return render(0.45, [&n](double t) {
                   // The remainder restarts every 0.075 s, which gives six clicks in 0.45 s. Each
                   // is 12 ms of noise fading in a straight line, then silence.
                   const double click = std::fmod(t, 0.075);
                   return click < 0.012 ? (1 - click / 0.012) * 0.8 * n.next() : 0.0;
                 });
               }});
  // A rising shimmer for cards and switches coming up.
  Sounds::add({.name = "snd_fusion1", .seconds = 0.6, .synth = [] {
                 double phase = 0;
                 return render(0.6, [&phase](double t) {
                   // The tone climbs from 300 Hz to 840 Hz. Phase counts whole cycles, hence the
                   // `kTau` below, and the second partial at 2.01 sits slightly off the octave so
                   // the two drift against each other.
                   phase += (300 + 900 * t) / eng::kAudioRate;
                   return attack_decay(t, 0.05, 0.6) * 0.45 *
                          (std::sin(kTau * phase) + 0.4 * std::sin(kTau * 2.01 * phase));
                 });
               }});
}

}  // namespace battle
