#pragma once

#include <SDL_keycode.h>

namespace eng {

// Backspace and Escape stand for the phone's back key on a desktop.
inline bool is_back_key(SDL_Keycode k) {
  return k == SDLK_BACKSPACE || k == SDLK_ESCAPE || k == SDLK_AC_BACK;
}

}  // namespace eng
