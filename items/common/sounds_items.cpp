// The placed items' own sounds: the explosives' bang, a turret settling on
// its base, the smart turret's and the recruit's chime, the saw fan's whine.

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "items/common/sounds_items.h"

namespace items {
namespace {

namespace synth = eng::synth;

using eng::Sounds;
using synth::attack_decay;
using synth::render;

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_item_sounds() {
  // A deep boom: low noise that rumbles down, over a thud.
  Sounds::add({.name = "snd_mineexplosion", .seconds = 1.2, .synth = [] {
                 synth::Noise n(71);
                 double low = 0;
                 return render(1.2, [&](double t) {
                   low += (n.next() - low) * (0.02 + 0.2 * std::exp(-6 * t));
                   const double thud = std::sin(kTau * 55 * t * (1 - 0.4 * t)) * std::exp(-5 * t);
                   return std::clamp(std::exp(-3 * t) * (2.6 * low + 0.8 * thud), -1.0, 1.0);
                 });
               }});
  // A heavy clunk and a short hydraulic sigh.
  Sounds::add({.name = "snd_machinesettle", .seconds = 0.7, .synth = [] {
                 synth::Noise n(17);
                 return render(0.7, [&n](double t) {
                   const double clunk = std::sin(kTau * 90 * t) * std::exp(-14 * t);
                   const double sigh = t > 0.15 ? 0.25 * n.next() * std::exp(-6 * (t - 0.15)) : 0;
                   return 0.8 * clunk + sigh;
                 });
               }});
  // Two bright rising notes.
  Sounds::add({.name = "snd_smartTurr", .seconds = 0.6, .synth = [] {
                 return render(0.6, [](double t) {
                   const double f = t < 0.25 ? 880 : 1320;
                   const double local = t < 0.25 ? t : t - 0.25;
                   return attack_decay(local, 0.01, 0.35) * 0.4 *
                          (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t));
                 });
               }});
  // A blade spinning up: a whine that climbs, with a rasp.
  Sounds::add({.name = "snd_sniperfire", .seconds = 0.8, .synth = [] {
                 synth::Noise n(5);
                 double phase = 0;
                 return render(0.8, [&](double t) {
                   phase += (300 + 1400 * t) / eng::kAudioRate;
                   const double saw = 2 * (phase - std::floor(phase)) - 1;
                   return attack_decay(t, 0.1, 0.8) * (0.35 * saw + 0.1 * n.next());
                 });
               }});
}

}  // namespace items
