/*
 * Turns start and stop requests into a mono float stream. The game thread fetches or synthesises a
 * clip and queues a voice; SDL's device thread calls mix, which reads each clip at its own speed,
 * sums the voices and limits the result. Both threads share the voice list under the lock, while
 * the clip cache stays outside it.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sounds.h"

namespace eng {
namespace {

constexpr float kKnee = 0.8f;

// Keeps the step finite and above zero, so a voice always moves forward; NaN or infinity plays at
// normal speed.
double clamp_pitch(double p) { return std::isfinite(p) ? std::clamp(p, 0.05, 8.0) : 1.0; }

void device_callback(void* mixer, Uint8* stream, int len) {
  // SDL gives the length in bytes, mix wants samples.
  static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                  len / static_cast<int>(sizeof(float)));
}

}  // namespace

float soft_clip(float x) {
  const float m = std::abs(x);
  if (m <= kKnee) return x;
  // The curve leaves the knee with slope 1, so there is no corner. An input of 1.0 comes out near
  // 0.95.
  const float bent = kKnee + (1 - kKnee) * std::tanh((m - kKnee) / (1 - kKnee));
  return x < 0 ? -bent : bent;
}

Mixer::~Mixer() { close(); }

bool Mixer::open(std::string* error) {
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    // Remembered so that close shuts the subsystem down only if this mixer started it.
    subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;  // about 23 ms
  want.callback = &device_callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // With no changes allowed, SDL converts for the device itself, so the callback can rely on mono
  // floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    // Copied before close, whose SDL calls could replace the message.
    if (error) *error = SDL_GetError();
    close();
    return false;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Mixer::close() {
  if (device_) {
    // Returns only once the callback has finished, so mix cannot run on a mixer being destroyed.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

Mixer::Clip Mixer::clip_for(int sound) {
  auto it = clips_.find(sound);
  if (it != clips_.end()) return it->second;
  std::vector<float> samples;
  const SoundDef& def = Sounds::get(sound);
  // A sound without a synth is cached as an empty clip, which start then ignores.
  if (def.synth) samples = def.synth();
  auto clip = std::make_shared<const std::vector<float>>(std::move(samples));
  clips_.emplace(sound, clip);
  return clip;
}

void Mixer::start(int sound, bool loop, double pitch) {
  if (sound < 0 || sound >= Sounds::count()) return;
  Clip clip = clip_for(sound);  // synthesised outside the lock
  if (clip->empty()) return;
  std::lock_guard lock(mu_);
  if (static_cast<int>(voices_.size()) >= kMaxVoices) {
    // Full: the oldest one-shot makes room (a loop only when nothing else can).
    auto victim =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    // New voices go to the back, so the first match is the oldest.
    voices_.erase(victim != voices_.end() ? victim : voices_.begin());
  }
  voices_.push_back({sound, std::move(clip), 0.0, clamp_pitch(pitch), loop});
}

void Mixer::stop(int sound) {
  std::lock_guard lock(mu_);
  std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

void Mixer::stop_all() {
  std::lock_guard lock(mu_);
  voices_.clear();
}

void Mixer::set_pitch(int sound, double pitch) {
  std::lock_guard lock(mu_);
  for (Voice& v : voices_) {
    if (v.sound == sound) v.step = clamp_pitch(pitch);
  }
}

int Mixer::voice_count() const {
  std::lock_guard lock(mu_);
  return static_cast<int>(voices_.size());
}

void Mixer::mix(float* out, int count) {
  if (count <= 0) return;
  std::fill_n(out, count, 0.0f);
  std::lock_guard lock(mu_);
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.clip;
    const double len = static_cast<double>(s.size());
    for (int i = 0; i < count; ++i) {
      if (v.pos >= len) {
        if (!v.loop) break;
        // Keeps the overshoot so the loop stays in time: position 101.5 in a clip of 100 becomes
        // 1.5.
        v.pos = std::fmod(v.pos, len);
      }
      const auto at = static_cast<size_t>(v.pos);
      const float frac = static_cast<float>(v.pos - static_cast<double>(at));
      // The neighbour to blend with: position 2.25 takes three quarters of sample 2 and a quarter
      // of sample 3. After the last sample a loop blends into its first, a one-shot into silence.
      const float next = at + 1 < s.size() ? s[at + 1] : (v.loop ? s[0] : 0.0f);
      out[i] += s[at] + (next - s[at]) * frac;
      v.pos += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.pos >= static_cast<double>(v.clip->size());
  });
  // Applied to the finished sum, since limiting voices one by one would not bound their total.
  for (int i = 0; i < count; ++i) out[i] = soft_clip(out[i]);
}

}  // namespace eng
