#include "engine/input/input.h"

namespace eng {

void Input::set_finger(int i, bool down, double view_x, double view_y) {
  if (i < 0 || i >= kMaxFingers) return;
  raw_[static_cast<std::size_t>(i)] = {down, view_x, view_y};
}

void Input::move_finger(int i, double view_x, double view_y) {
  if (i < 0 || i >= kMaxFingers) return;
  raw_[static_cast<std::size_t>(i)].x = view_x;
  raw_[static_cast<std::size_t>(i)].y = view_y;
}

void Input::set_key(int code, bool down) {
  if (down) {
    raw_keys_.insert(code);
  } else {
    raw_keys_.erase(code);
  }
}

void Input::begin_frame(double view_left, double view_top) {
  for (std::size_t i = 0; i < raw_.size(); ++i) {
    Finger& f = fingers_[i];
    const Raw& r = raw_[i];
    f.pressed = r.down && !f.down;
    f.released = !r.down && f.down;
    f.down = r.down;
    f.view_x = r.x;
    f.view_y = r.y;
    f.x = view_left + r.x;
    f.y = view_top + r.y;
  }
  prev_keys_ = keys_;
  keys_ = raw_keys_;
  secondary_ = raw_secondary_;
  raw_secondary_ = false;
}

void Input::clear() {
  for (Raw& r : raw_) r.down = false;
  raw_keys_.clear();
}

}  // namespace eng
