// Buttons, the main gate and the colony door opening, and the rewards room's
// spinning ticks and till.

#include <cmath>

#include "battle/day/sounds_day_flow.h"
#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace battle {
namespace {

namespace synth = eng::synth;

using synth::attack_decay;
using synth::render;

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_day_flow_sounds() {
  using eng::Sounds;
  // A short bright blip with a click in front.
  Sounds::add({.name = "snd_bpress01", .seconds = 0.14, .synth = [] {
                 synth::Noise n(41);
                 return render(0.14, [&n](double t) {
                   const double click = t < 0.004 ? 0.6 * n.next() : 0.0;
                   const double tone = std::sin(kTau * 880 * t) + 0.3 * std::sin(kTau * 1760 * t);
                   return click + std::exp(-28 * t) * 0.5 * tone;
                 });
               }});
  // The heavy gate grinding open on its rails, ending in a clank.
  Sounds::add({.name = "snd_colgateopen", .seconds = 1.6, .synth = [] {
                 synth::Noise n(42);
                 double rumble = 0;
                 auto s = render(1.6, [&](double t) {
                   rumble += 0.02 * (n.next() - rumble);
                   const double grind = 0.5 + 0.5 * std::sin(kTau * 7 * t);
                   const double body = attack_decay(t, 0.15, 1.35) *
                                       (2.5 * rumble * grind + 0.25 * std::sin(kTau * 55 * t));
                   const double clank_t = t - 1.35;
                   const double clank = clank_t > 0 ? std::exp(-14 * clank_t) * 0.6 *
                                                          (std::sin(kTau * 310 * clank_t) +
                                                           0.6 * std::sin(kTau * 845 * clank_t))
                                                    : 0.0;
                   return body + clank;
                 });
                 synth::one_pole(s, 0.3);
                 return s;
               }});
  // The colony door: a pneumatic hiss as it slides.
  Sounds::add({.name = "snd_coldooropen", .seconds = 0.9, .synth = [] {
                 synth::Noise n(43);
                 double hiss = 0;
                 return render(0.9, [&](double t) {
                   const double white = n.next();
                   const double bright = white - hiss;
                   hiss += 0.25 * (white - hiss);
                   return attack_decay(t, 0.06, 0.9) * 0.35 * bright;
                 });
               }});
  // The spinners turning: four ticks climbing in pitch, one round of 10 frames.
  Sounds::add({.name = "snd_rewardmix", .seconds = 0.33, .synth = [] {
                 return render(0.33, [](double t) {
                   const int tick = static_cast<int>(t / 0.0825);
                   const double at = t - tick * 0.0825;
                   const double f = 1200 + 180 * tick;
                   return std::exp(-60 * at) * 0.45 * std::sin(kTau * f * at);
                 });
               }});
  // The till: a drawer's rattle, then a bright bell.
  Sounds::add({.name = "snd_cashreg", .seconds = 0.9, .synth = [] {
                 synth::Noise n(44);
                 return render(0.9, [&n](double t) {
                   const double rattle = t < 0.12 ? (1 - t / 0.12) * 0.4 * n.next() : 0.0;
                   const double bt = t - 0.1;
                   const double bell =
                       bt > 0 ? std::exp(-5 * bt) * 0.4 *
                                    (std::sin(kTau * 2093 * bt) + 0.5 * std::sin(kTau * 3136 * bt) +
                                     0.25 * std::sin(kTau * 5274 * bt))
                              : 0.0;
                   return rattle + bell;
                 });
               }});
}

}  // namespace battle
