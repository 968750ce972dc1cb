// A slow, dark loop: a minor arpeggio over a low drone, eight seconds long so
// that it joins itself without a seam.

#include <array>
#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "frontend/menu/menu_music.h"

namespace frontend {
namespace {

constexpr double kTau = 2 * 3.14159265358979323846;
constexpr double kSeconds = 8;
constexpr double kNote = 0.25;  // one arpeggio step

}  // namespace

void register_menu_music() {
  eng::Sounds::add({.name = "snd_menumusic", .seconds = kSeconds, .synth = [] {
                      // A minor, then F major, then D minor, then E: two bars each.
                      constexpr std::array<std::array<double, 4>, 4> chords = {{
                          {220.0, 261.6, 329.6, 440.0},
                          {174.6, 220.0, 261.6, 349.2},
                          {146.8, 174.6, 220.0, 293.7},
                          {164.8, 207.7, 246.9, 329.6},
                      }};
                      eng::synth::Samples s(eng::synth::sample_count(kSeconds));
                      double drone_phase = 0;
                      for (size_t i = 0; i < s.size(); ++i) {
                        const double t = static_cast<double>(i) / eng::kAudioRate;
                        const auto& chord = chords[static_cast<size_t>(t / 2) % chords.size()];
                        const int step = static_cast<int>(t / kNote);
                        const double at = t - step * kNote;
                        const double f = chord[static_cast<size_t>(step) % chord.size()];
                        const double pluck = std::exp(-7 * at) * std::sin(kTau * f * at);
                        drone_phase += chord[0] / 2 / eng::kAudioRate;
                        const double drone = 0.5 * std::sin(kTau * drone_phase) *
                                             (0.75 + 0.25 * std::sin(kTau * 0.25 * t));
                        s[i] = static_cast<float>(0.28 * pluck + 0.18 * drone);
                      }
                      return s;
                    }});
}

}  // namespace frontend
