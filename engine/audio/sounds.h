#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int kAudioRate = 22050;

// A sound made in code: `synth` returns mono samples in [-1, 1] at kAudioRate,
// `seconds` long. The length is declared so that is-playing can be answered
// frame-exactly without synthesising anything (the headless runner never does).
struct SoundDef {
  std::string name;
  double seconds = 0.5;
  std::function<std::vector<float>()> synth;
};

// The one sound table.
class Sounds {
 public:
  static int add(SoundDef def);            // same name again replaces the definition
  static int find(std::string_view name);  // -1 when unknown
  static const SoundDef& get(int id);
  static int count();
};

}  // namespace eng
