/*
 * Models which sounds are playing, counted in game frames, and logs each request. Requests go by
 * name into the log first, then change the voice list, and reach the sink only if one is set, so
 * the model works without audio output. Within a frame, end_frame is what makes one-shots run out.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/sounds.h"
#include "engine/core/types.h"

namespace eng {

int Audio::lookup(std::string_view name) const {
  const int id = Sounds::find(name);
  if (id < 0) std::fprintf(stderr, "colony: no sound named %.*s\n", int(name.size()), name.data());
  return id;
}

void Audio::record(std::string_view name, const char* op) {
  log_.push_back({frame_, std::string(name), op});
  ++calls_;
}

void Audio::set_frame(long frame) {
  frame_ = frame;
  while (!log_.empty() && log_.front().frame <= frame_ - kRecordFrames) log_.pop_front();
}

std::vector<SoundEvent> Audio::since(long mark) const {
  // The number of forgotten calls. With 50 calls made and 20 kept it is 30: mark 35 skips 5, while
  // mark 10 clamps to 0 and returns all 20.
  const long first_kept = calls_ - static_cast<long>(log_.size());
  const long skip = std::clamp(mark - first_kept, 0L, static_cast<long>(log_.size()));
  return {log_.begin() + skip, log_.end()};
}

void Audio::play(std::string_view name, bool loop) {
  record(name, loop ? "loop" : "play");
  const int id = lookup(name);
  if (id < 0) return;
  // Rounded up and at least 1, so even a very short sound counts as playing until the next
  // end_frame.
  const long frames =
      std::max(1L, static_cast<long>(std::ceil(Sounds::get(id).seconds * kFramesPerSecond)));
  voices_.push_back({id, loop, frames});
  if (sink_) sink_->start(id, loop, 1.0);
}

void Audio::stop(std::string_view name) {
  record(name, "stop");
  const int id = Sounds::find(name);
  // An unknown name gives -1, which matches no voice because play never stores a negative id.
  std::erase_if(voices_, [id](const Voice& v) { return v.sound == id; });
  if (sink_ && id >= 0) sink_->stop(id);
}

void Audio::stop_all() {
  record("", "stop_all");
  voices_.clear();
  if (sink_) sink_->stop_all();
}

bool Audio::is_playing(std::string_view name) const {
  const int id = Sounds::find(name);
  return std::any_of(voices_.begin(), voices_.end(),
                     [id](const Voice& v) { return v.sound == id; });
}

void Audio::set_pitch(std::string_view name, double pitch) {
  record(name, "pitch");
  const int id = Sounds::find(name);
  if (sink_ && id >= 0) sink_->set_pitch(id, pitch);
}

void Audio::end_frame() {
  for (Voice& v : voices_) {
    if (!v.loop) --v.frames_left;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.frames_left <= 0; });
}

}  // namespace eng
