// The weapons and what they do to flesh, synthesised: a report is a burst of
// noise through a falling low-pass with a thump of a falling tone under it;
// the bigger the gun, the longer and darker.

#include "battle/squad/sounds_weapons.h"

#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace battle {
namespace {

namespace sy = eng::synth;
using sy::Samples;

// A gunshot: `crack` seconds of bright noise, a darker tail and a body
// thump at `thump` Hz falling an octave.
Samples report(double seconds, double crack, double cutoff, double thump, std::uint32_t seed) {
  Samples bright = sy::white_noise(crack, seed);
  sy::envelope(bright, {.attack = 0.0005, .decay = crack, .sustain = 0, .release = 0});
  Samples tail = sy::white_noise(seconds, seed + 1, 0.8);
  sy::low_pass(tail, cutoff);
  sy::envelope(tail, {.attack = 0.001, .decay = seconds * 0.8, .sustain = 0, .release = 0.01});
  Samples body = sy::tone(sy::Wave::kSine, seconds * 0.6, thump, thump / 2, 0.9);
  sy::envelope(body, {.attack = 0.001, .decay = seconds * 0.5, .sustain = 0, .release = 0.01});
  Samples s = sy::mix({bright, tail, body});
  sy::normalise(s, 0.9);
  return s;
}

// A short ring of metal on top of a sound: the action cycling.
void add_clack(Samples& s, double at, double pitch) {
  Samples ring = sy::tone(sy::Wave::kTriangle, 0.06, pitch, pitch * 0.9, 0.25);
  sy::envelope(ring, {.attack = 0.001, .decay = 0.05, .sustain = 0, .release = 0.005});
  sy::mix_into(s, ring, at);
}

// Exactly `seconds` long, as the sound's declared length (is-playing is
// answered from it): trimmed, or padded with silence.
Samples fit(Samples s, double seconds) {
  s.resize(sy::sample_count(seconds), 0.0f);
  return s;
}

}  // namespace

void register_weapon_sounds() {
  using eng::Sounds;
  // Short and snappy, so one every five frames stays a clean rattle.
  Sounds::add({.name = sound::kMachineGun, .seconds = 0.16, .synth = [] {
                 return fit(report(0.16, 0.02, 2600, 140, 101), 0.16);
               }});
  // Shotgun and handgun share the shot: a boom with a pump clack after it.
  Sounds::add({.name = sound::kShot, .seconds = 0.45, .synth = [] {
                 Samples s = report(0.4, 0.03, 1500, 90, 111);
                 add_clack(s, 0.34, 900);
                 return fit(s, 0.45);
               }});
  // The rifle: a sharp crack, then a long rolling echo.
  Sounds::add({.name = sound::kSniper, .seconds = 0.9, .synth = [] {
                 Samples s = report(0.25, 0.012, 4200, 120, 121);
                 Samples echo = sy::brown_noise(0.8, 122, 0.5);
                 sy::low_pass(echo, 600);
                 sy::envelope(echo, {.attack = 0.05, .decay = 0.7, .sustain = 0, .release = 0.05});
                 sy::mix_into(s, echo, 0.08);
                 sy::normalise(s, 0.9);
                 return fit(s, 0.9);
               }});
  // The knife: a quick swish of air rising in pitch.
  Sounds::add({.name = sound::kKnife, .seconds = 0.18, .synth = [] {
                 Samples air = sy::white_noise(0.18, 131, 0.6);
                 sy::low_pass(air, 3500);
                 Samples edge = sy::tone(sy::Wave::kSine, 0.18, 1800, 4200, 0.15);
                 Samples s = sy::mix({air, edge});
                 sy::envelope(s, {.attack = 0.06, .decay = 0.1, .sustain = 0, .release = 0.02});
                 sy::normalise(s, 0.7);
                 return fit(s, 0.18);
               }});
  // A bullet into flesh: a wet, dull slap.
  Sounds::add({.name = sound::kHit, .seconds = 0.12, .synth = [] {
                 Samples slap = sy::white_noise(0.12, 141);
                 sy::low_pass(slap, 900);
                 Samples thud = sy::tone(sy::Wave::kSine, 0.12, 180, 70, 0.8);
                 Samples s = sy::mix({slap, thud});
                 sy::envelope(s, {.attack = 0.001, .decay = 0.1, .sustain = 0, .release = 0.01});
                 sy::normalise(s, 0.6);
                 return fit(s, 0.12);
               }});
  // A zombie going down: a last choked groan falling away.
  Sounds::add({.name = sound::kZombieDown, .seconds = 0.6, .synth = [] {
                 Samples voice = sy::tone(sy::Wave::kSaw, 0.6, 150, 60, 0.5);
                 Samples breath = sy::white_noise(0.6, 151, 0.3);
                 Samples s = sy::mix({voice, breath});
                 sy::low_pass(s, 700);
                 sy::envelope(s, {.attack = 0.02, .decay = 0.5, .sustain = 0.2, .release = 0.08});
                 sy::normalise(s, 0.7);
                 return fit(s, 0.6);
               }});
  // Blown apart: a burst and a spatter of wet pieces landing.
  Sounds::add(
      {.name = sound::kGib, .seconds = 0.5, .synth = [] {
         Samples burst = sy::brown_noise(0.2, 161, 0.9);
         sy::envelope(burst, {.attack = 0.001, .decay = 0.18, .sustain = 0, .release = 0.01});
         Samples s = burst;
         for (int k = 0; k < 5; ++k) {
           Samples drop = sy::white_noise(0.04, 162 + k, 0.35);
           sy::low_pass(drop, 1200);
           sy::envelope(drop, {.attack = 0.001, .decay = 0.035, .sustain = 0, .release = 0});
           sy::mix_into(s, drop, 0.12 + 0.07 * k);
         }
         sy::normalise(s, 0.8);
         return fit(s, 0.5);
       }});
}

}  // namespace battle
