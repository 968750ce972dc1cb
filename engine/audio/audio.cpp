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

void Audio::play(std::string_view name, bool loop) {
  log_.push_back({frame_, std::string(name), loop ? "loop" : "play"});
  const int id = lookup(name);
  if (id < 0) return;
  const long frames =
      std::max(1L, static_cast<long>(std::ceil(Sounds::get(id).seconds * kFramesPerSecond)));
  voices_.push_back({id, loop, frames});
  if (sink_) sink_->start(id, loop, 1.0);
}

void Audio::stop(std::string_view name) {
  log_.push_back({frame_, std::string(name), "stop"});
  const int id = Sounds::find(name);
  std::erase_if(voices_, [id](const Voice& v) { return v.sound == id; });
  if (sink_ && id >= 0) sink_->stop(id);
}

void Audio::stop_all() {
  log_.push_back({frame_, "", "stop_all"});
  voices_.clear();
  if (sink_) sink_->stop_all();
}

bool Audio::is_playing(std::string_view name) const {
  const int id = Sounds::find(name);
  return std::any_of(voices_.begin(), voices_.end(),
                     [id](const Voice& v) { return v.sound == id; });
}

void Audio::set_pitch(std::string_view name, double pitch) {
  log_.push_back({frame_, std::string(name), "pitch"});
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
