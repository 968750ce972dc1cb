#pragma once

// Input changes that all arrive between two frames, and what the game must
// see of them frame by frame. Shared by the input layer's own test and the
// SDL backend's, which feeds the same sequences in as window events.

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace tap_test {

enum class What { kDown, kMove, kUp, kBackDown, kBackUp };

struct Change {
  What what;
  int finger = 0;  // for kDown, kMove and kUp
  double x = 0, y = 0;
};

inline Change down(int f, double x, double y) { return {What::kDown, f, x, y}; }
inline Change move(int f, double x, double y) { return {What::kMove, f, x, y}; }
inline Change up(int f, double x, double y) { return {What::kUp, f, x, y}; }
inline Change back_down() { return {What::kBackDown}; }
inline Change back_up() { return {What::kBackUp}; }

struct Sequence {
  const char* name;
  std::vector<Change> before;  // taken in by one frame before the sequence
  std::vector<Change> changes;
  // One entry per frame from the first after the changes: finger 0, finger 1
  // and the back key, each P(ressed), D(own), R(eleased) or - (up).
  std::vector<std::string> frames;
  // Where finger 0 is seen in the first of those frames.
  double x0, y0;
};

inline std::vector<Sequence> sequences() {
  return {
      {"down-up", {}, {down(0, 100, 60), up(0, 100, 60)}, {"P--", "R--", "---"}, 100, 60},
      {"down-up-down",
       {},
       {down(0, 100, 60), up(0, 100, 60), down(0, 300, 200)},
       {"P--", "R--", "P--", "D--"},
       100,
       60},
      {"up-down on a held finger",
       {down(0, 100, 60)},
       {up(0, 100, 60), down(0, 300, 200)},
       {"R--", "P--", "D--"},
       100,
       60},
      {"two fingers crossing",
       {},
       {down(0, 100, 60), down(1, 500, 300), up(0, 100, 60), up(1, 500, 300)},
       {"PP-", "RR-", "---"},
       100,
       60},
      // Touches take the lowest free finger, so the held one is finger 0.
      {"a finger held while the other taps",
       {down(0, 100, 60)},
       {down(1, 500, 300), up(1, 500, 300)},
       {"DP-", "DR-", "D--"},
       100,
       60},
      {"back-key tap", {}, {back_down(), back_up()}, {"--P", "--R", "---"}, 0, 0},
      {"back key let go and held again",
       {back_down()},
       {back_up(), back_down()},
       {"--R", "--P", "--D"},
       0,
       0},
      {"a tap and a back-key tap together",
       {},
       {down(0, 100, 60), back_down(), up(0, 100, 60), back_up()},
       {"P-P", "R-R", "---"},
       100,
       60},
      // A drag before the first frame: the latest position counts.
      {"moves of a held finger",
       {},
       {down(0, 100, 60), move(0, 200, 120), move(0, 300, 180)},
       {"P--", "D--"},
       300,
       180},
  };
}

inline char state(bool down, bool pressed, bool released) {
  if (pressed) return 'P';
  if (down) return 'D';
  return released ? 'R' : '-';
}

// What the input shows in the current frame, in the table's letters.
inline std::string seen(const eng::Input& in) {
  const eng::Finger& a = in.finger(0);
  const eng::Finger& b = in.finger(1);
  return {
      state(a.down, a.pressed, a.released), state(b.down, b.pressed, b.released),
      state(in.key(eng::kBackKey), in.key_pressed(eng::kBackKey), in.key_released(eng::kBackKey))};
}

}  // namespace tap_test
