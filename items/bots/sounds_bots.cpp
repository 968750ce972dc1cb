// The bots' own sounds: the bots' rattling gun and the droid bug's sharp
// blast. Another part of the game may bring a sound by the same name; the
// one that is there already is kept.

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "items/bots/bots.h"

namespace items {
namespace {

namespace synth = eng::synth;
using eng::Sounds;

constexpr double kTau = 2 * 3.14159265358979323846;

void add_unless_known(eng::SoundDef def) {
  if (Sounds::find(def.name) < 0) Sounds::add(std::move(def));
}

}  // namespace

void register_bot_sounds() {
  // Three quick cracks of a small gun.
  add_unless_known({.name = "snd_machinegunfire", .seconds = 0.25, .synth = [] {
                      synth::Noise n(29);
                      return synth::render(0.25, [&n](double t) {
                        const double burst = std::fmod(t, 0.08);
                        const double crack = n.next() * std::exp(-60 * burst);
                        const double body = std::sin(kTau * 140 * burst) * std::exp(-40 * burst);
                        return std::clamp(0.8 * crack + 0.4 * body, -1.0, 1.0);
                      });
                    }});
  // A bright bang with a short tail.
  add_unless_known({.name = "snd_missileexplosion", .seconds = 0.9, .synth = [] {
                      synth::Noise n(53);
                      double low = 0;
                      return synth::render(0.9, [&](double t) {
                        low += (n.next() - low) * (0.08 + 0.4 * std::exp(-10 * t));
                        const double thud = std::sin(kTau * 80 * t) * std::exp(-9 * t);
                        return std::clamp(std::exp(-5 * t) * (2.2 * low + 0.7 * thud), -1.0, 1.0);
                      });
                    }});
}

}  // namespace items
