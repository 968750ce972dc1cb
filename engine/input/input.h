#pragma once

#include <array>
#include <cstddef>
#include <set>

namespace eng {

inline constexpr int kMaxFingers = 2;
inline constexpr int kBackKey = 8;  // Backspace, Escape and the phone's back key

struct Finger {
  bool down = false;
  bool pressed = false;   // went down in this frame
  bool released = false;  // came up in this frame
  double view_x = 0, view_y = 0;
  double x = 0, y = 0;  // room position, from the view of this frame
};

// Input as the game sees it: the backend (or the scenario runner) sets the
// raw state at any time; begin_frame latches it, so a change takes effect
// at the start of the next frame and edges last exactly one frame.
class Input {
 public:
  // --- raw side ---
  void set_finger(int i, bool down, double view_x, double view_y);
  void move_finger(int i, double view_x, double view_y);
  void set_key(int code, bool down);
  void secondary_release() { raw_secondary_ = true; }

  // --- per frame ---
  void begin_frame(double view_left, double view_top);
  const Finger& finger(int i) const { return fingers_.at(static_cast<std::size_t>(i)); }
  bool key(int code) const { return keys_.count(code) > 0; }
  bool key_pressed(int code) const { return key(code) && !prev_keys_.count(code); }
  bool key_released(int code) const { return !key(code) && prev_keys_.count(code); }
  bool secondary_released() const { return secondary_; }
  // Ends every held finger and key (the level pausing under a modal dialog).
  void clear();

 private:
  struct Raw {
    bool down = false;
    double x = 0, y = 0;
  };
  std::array<Raw, kMaxFingers> raw_{};
  std::array<Finger, kMaxFingers> fingers_{};
  std::set<int> raw_keys_, keys_, prev_keys_;
  bool raw_secondary_ = false, secondary_ = false;
};

}  // namespace eng
