// The menus' own sound: the soft knock of a menu choice.

#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "frontend/menu/menu_music.h"

namespace frontend {
namespace {

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_menu_sounds() {
  // A wooden knock: a falling low tone with a short tick on top.
  eng::Sounds::add({.name = "snd_placement", .seconds = 0.18, .synth = [] {
                      eng::synth::Noise n(7);
                      return eng::synth::render(0.18, [&n](double t) {
                        const double f = 420 - 900 * t;
                        const double body = std::exp(-28 * t) * std::sin(kTau * f * t);
                        const double tick = t < 0.006 ? (1 - t / 0.006) * n.next() : 0.0;
                        return 0.55 * body + 0.35 * tick;
                      });
                    }});
}

}  // namespace frontend
