// The turrets' sounds: the machine gun's rattle (every fixed turret's shot
// too), the twang of a launched spear or arrow, and the missile's launch,
// its whistle as it finds its mark and its bang.

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "items/turrets/turrets.h"

namespace items {
namespace {

namespace synth = eng::synth;

using eng::Sounds;
using synth::attack_decay;
using synth::render;

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_turret_sounds() {
  // A short hard crack of noise over a low knock.
  Sounds::add({.name = "snd_machinegunfire", .seconds = 0.14, .synth = [] {
                 synth::Noise n(23);
                 return render(0.14, [&n](double t) {
                   const double knock = std::sin(kTau * 120 * t) * std::exp(-40 * t);
                   return std::clamp(std::exp(-30 * t) * (0.9 * n.next() + 0.6 * knock), -1.0, 1.0);
                 });
               }});
  // A bowstring let go: a plucked note that falls, with a swish.
  Sounds::add({.name = "snd_arrowlaunch", .seconds = 0.35, .synth = [] {
                 synth::Noise n(41);
                 return render(0.35, [&n](double t) {
                   const double pluck = std::sin(kTau * (220 - 120 * t) * t) * std::exp(-12 * t);
                   const double swish = 0.25 * n.next() * attack_decay(t, 0.03, 0.25);
                   return 0.7 * pluck + swish;
                 });
               }});
  // A launch: a whoosh of noise that swells and dies.
  Sounds::add({.name = "snd_missilelaunch", .seconds = 0.6, .synth = [] {
                 synth::Noise n(59);
                 double low = 0;
                 return render(0.6, [&](double t) {
                   low += (n.next() - low) * 0.15;
                   return std::clamp(attack_decay(t, 0.08, 0.6) * 2.2 * low, -1.0, 1.0);
                 });
               }});
  // A whistle rising as the missile turns on its target.
  Sounds::add({.name = "snd_missilemove", .seconds = 0.5, .synth = [] {
                 double phase = 0;
                 return render(0.5, [&](double t) {
                   phase += (900 + 900 * t) / eng::kAudioRate;
                   return 0.25 * attack_decay(t, 0.05, 0.5) * std::sin(kTau * phase);
                 });
               }});
  // A sharp bang with a rumbling tail.
  Sounds::add({.name = "snd_missileexplosion", .seconds = 0.9, .synth = [] {
                 synth::Noise n(83);
                 double low = 0;
                 return render(0.9, [&](double t) {
                   low += (n.next() - low) * (0.05 + 0.5 * std::exp(-10 * t));
                   return std::clamp(std::exp(-4 * t) * 2.4 * low, -1.0, 1.0);
                 });
               }});
}

}  // namespace items
