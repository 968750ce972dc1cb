// The HUD's button press, the selected soldier's footsteps and his cry of
// pain, synthesised.

#include <cmath>

#include "battle/hud/sounds_hud.h"
#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace battle {
namespace {

namespace synth = eng::synth;

using synth::render;

constexpr double kTau = 2 * 3.14159265358979323846;

}  // namespace

void register_hud_sounds() {
  using eng::Sounds;
  // A short bright tick with a soft body under it.
  Sounds::add({.name = "snd_bpress01", .seconds = 0.12, .synth = [] {
                 return render(0.12, [](double t) {
                   const double env = std::exp(-45 * t);
                   return env *
                          (0.45 * std::sin(kTau * 1800 * t) + 0.35 * std::sin(kTau * 620 * t));
                 });
               }});
  // Two boots on grit: dull thumps with a scuff of noise, half a second apart.
  Sounds::add({.name = "snd_sol_walk", .seconds = 0.9, .synth = [] {
                 synth::Noise n(41);
                 auto s = render(0.9, [&n](double t) {
                   const double step = std::fmod(t, 0.45);
                   const double thump = std::exp(-30 * step) * std::sin(kTau * 90 * step);
                   const double scuff = std::exp(-18 * step) * n.next();
                   return 0.6 * thump + 0.35 * scuff;
                 });
                 synth::one_pole(s, 0.25);
                 for (float& v : s) v *= 1.8f;
                 return s;
               }});
  // A hoarse grunt: a falling buzz over breath.
  Sounds::add({.name = "snd_sol_hurt", .seconds = 0.35, .synth = [] {
                 synth::Noise n(42);
                 double phase = 0;
                 auto s = render(0.35, [&](double t) {
                   phase += (210 - 220 * t) / eng::kAudioRate;
                   const double saw = 2 * (phase - std::floor(phase)) - 1;
                   return synth::attack_decay(t, 0.02, 0.35) * (0.55 * saw + 0.3 * n.next());
                 });
                 synth::one_pole(s, 0.2);
                 for (float& v : s) v *= 2.0f;
                 return s;
               }});
}

}  // namespace battle
