// The mines' own sounds: the growl of a zombie caught on a blade mine and
// the wet cut of a blade.

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "items/mines/mines.h"

namespace items {
namespace {

namespace synth = eng::synth;

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_mine_sounds() {
  // A low, rough growl that falls away.
  eng::Sounds::add({.name = "snd_zgrowl", .seconds = 0.7, .synth = [] {
                      synth::Noise n(29);
                      return synth::render(0.7, [&n](double t) {
                        const double f = 70 - 25 * t;
                        const double buzz = std::sin(kTau * f * t) * (0.7 + 0.3 * n.next());
                        return synth::attack_decay(t, 0.05, 0.7) * 0.6 * buzz;
                      });
                    }});
  // A short hiss with a bright edge.
  eng::Sounds::add({.name = "snd_knife_out", .seconds = 0.25, .synth = [] {
                      synth::Noise n(41);
                      return synth::render(0.25, [&n](double t) {
                        const double edge = std::sin(kTau * 2400 * t) * std::exp(-30 * t);
                        return std::clamp(std::exp(-14 * t) * 0.6 * n.next() + 0.3 * edge, -1.0,
                                          1.0);
                      });
                    }});
}

}  // namespace items
