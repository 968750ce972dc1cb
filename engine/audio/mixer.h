#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

namespace eng {

// Plays the sound table through an SDL audio device (mono float at
// kAudioRate; SDL converts to whatever the device wants). Each sound is
// synthesised on its first start and kept. Voices are summed and soft-clipped,
// pitch resamples. The game thread calls the AudioSink side, the device thread
// calls mix(); a lock keeps them apart.
class Mixer : public AudioSink {
 public:
  static constexpr int kMaxVoices = 32;

  Mixer() = default;
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Opens the default output device and starts it; false with a reason when
  // there is none (the game then runs silent).
  bool open(std::string* error);
  void close();
  bool is_open() const { return device_ != 0; }

  void start(int sound, bool loop, double pitch) override;
  void stop(int sound) override;
  void stop_all() override;
  void set_pitch(int sound, double pitch) override;

  // Writes the next `count` samples of all playing voices into `out`.
  void mix(float* out, int count);
  int voice_count() const;

 private:
  using Clip = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    int sound;
    Clip clip;
    double pos;   // in samples of the clip
    double step;  // clip samples per output sample: the pitch
    bool loop;
  };
  Clip clip_for(int sound);

  mutable std::mutex mu_;  // voices_
  std::vector<Voice> voices_;
  std::unordered_map<int, Clip> clips_;  // game thread only
  std::uint32_t device_ = 0;             // SDL_AudioDeviceID
  bool subsystem_ = false;
};

// The limiter on the summed voices: straight up to 0.8, then bending smoothly
// towards 1, so that many sounds at once never wrap or crackle.
float soft_clip(float x);

}  // namespace eng
