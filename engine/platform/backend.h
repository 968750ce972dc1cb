#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/gfx/display_list.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace eng {

// A window (or none) around the world: it feeds input, shows frames, plays
// sound and answers dialogs. The game loop in app/ drives it.
class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the window and sound device; on failure says why in `error`.
  virtual bool open(std::string& error) = 0;
  // Moves pending window and input events into `input`; false once the player
  // closed the window.
  virtual bool pump(Input& input) = 0;
  // Shows one frame.
  virtual void present(const DisplayList& frame) = 0;
  virtual AudioSink* audio_sink() = 0;
  virtual Platform& platform() = 0;
};

}  // namespace eng
