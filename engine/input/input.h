#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <map>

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

// Input as the game sees it. The backend (or the scenario runner) reports
// changes at any time; begin_frame latches them, so a change takes effect at
// the start of the next frame and edges last exactly one frame.
//
// Changes are queued, never sampled: a tap that goes down and up between two
// frames is seen down for one whole frame (pressed in it, released in the
// next). Each finger and each key takes at most one change per frame; any
// further changes wait for the following frames, so none is lost or merged.
// Moves between changes only update the position: the latest one counts.
class Input {
 public:
  // --- raw side ---
  void set_finger(int i, bool down, double view_x, double view_y);
  void move_finger(int i, double view_x, double view_y);
  // Lifts finger i where it was last reported.
  void lift_finger(int i);
  void set_key(int code, bool down);
  void secondary_release() { ++raw_secondaries_; }

  // --- per frame ---
  void begin_frame(double view_left, double view_top);
  const Finger& finger(int i) const { return fingers_.at(static_cast<std::size_t>(i)); }
  bool key(int code) const;
  bool key_pressed(int code) const;
  bool key_released(int code) const;
  bool secondary_released() const { return secondary_; }
  // Ends every held finger and key (the level pausing under a modal dialog);
  // changes not yet seen are dropped.
  void clear();

 private:
  struct Raw {
    bool down = false;
    double x = 0, y = 0;
  };
  // Finger i as of the latest report, seen or not.
  Raw latest(std::size_t i) const;
  void push(std::size_t i, Raw r);

  struct Key {
    bool down = false, was_down = false;
    std::deque<bool> queue;  // changes not yet seen
  };
  const Key* find_key(int code) const;

  std::array<std::deque<Raw>, kMaxFingers> queues_{};
  std::array<Finger, kMaxFingers> fingers_{};
  std::map<int, Key> keys_;
  int raw_secondaries_ = 0;
  bool secondary_ = false;
};

}  // namespace eng
