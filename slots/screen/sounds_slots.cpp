// The slot screen opening and closing: a soft two-note chime. The placement
// of items may bring its own sound under the same name; that one is kept.

#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "slots/screen/sounds_slots.h"

namespace slots {

void register_slot_sounds() {
  if (eng::Sounds::find("snd_placement") >= 0) return;
  eng::Sounds::add({.name = "snd_placement", .seconds = 0.3, .synth = [] {
                      constexpr double kTau = 2 * 3.14159265358979323846;
                      return eng::synth::render(0.3, [](double t) {
                        const double f = t < 0.09 ? 660 : 990;
                        const double at = t < 0.09 ? t : t - 0.09;
                        return std::exp(-16 * at) * 0.4 *
                               (std::sin(kTau * f * at) + 0.3 * std::sin(kTau * 2 * f * at));
                      });
                    }});
}

}  // namespace slots
