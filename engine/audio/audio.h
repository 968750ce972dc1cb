#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One call the game made, as the dump reports it.
struct SoundEvent {
  long frame = 0;
  std::string name;
  std::string op;  // "play", "loop", "stop", "stop_all", "pitch"
};

// Where the sounds really go (the SDL backend's mixer); the model below
// decides what plays, the sink only makes it audible.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void start(int sound, bool loop, double pitch) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  virtual void set_pitch(int sound, double pitch) = 0;
};

// The game's view of sound. Playing state advances with game frames, not the
// wall clock, so is-playing answers the same headless and in a window.
class Audio {
 public:
  void play(std::string_view name, bool loop = false);
  void loop(std::string_view name) { play(name, true); }
  void stop(std::string_view name);
  void stop_all();
  bool is_playing(std::string_view name) const;
  void set_pitch(std::string_view name, double pitch);

  void set_sink(AudioSink* sink) { sink_ = sink; }
  // Starts a frame, forgetting the calls that fell out of the record.
  void set_frame(long frame);
  // Advances every voice by one game frame.
  void end_frame();

  // The record of calls is what the runner's dump reports: those of the last
  // kRecordFrames frames, oldest first. It is kept in the window too, which
  // never reads it: so few frames of calls cost next to nothing, and one
  // behaviour is simpler than two.
  static constexpr long kRecordFrames = 600;
  const std::deque<SoundEvent>& log() const { return log_; }
  // Calls made so far, the forgotten ones included: a mark for since().
  long calls() const { return calls_; }
  // The recorded calls made after `mark`, oldest first.
  std::vector<SoundEvent> since(long mark) const;

 private:
  struct Voice {
    int sound;
    bool loop;
    long frames_left;
  };
  int lookup(std::string_view name) const;
  void record(std::string_view name, const char* op);

  std::vector<Voice> voices_;
  std::deque<SoundEvent> log_;
  long calls_ = 0;
  AudioSink* sink_ = nullptr;
  long frame_ = 0;
};

}  // namespace eng
