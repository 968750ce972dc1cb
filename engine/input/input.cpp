/*
 * Buffers raw reports in one queue per finger and per key, and begin_frame moves them into the
 * state that the getters read. New reports are compared with the newest queued one, not with the
 * visible state, so quick changes keep their order. Finger indices out of range are ignored by the
 * reporting calls.
 */
#include "engine/input/input.h"

namespace eng {

Input::Raw Input::latest(std::size_t i) const {
  if (!queues_[i].empty()) return queues_[i].back();
  const Finger& f = fingers_[i];
  return {f.down, f.view_x, f.view_y};
}

// A report that does not change down/up since the last one is only a move:
// it replaces that report's position, so a dragged finger queues nothing.
void Input::push(std::size_t i, Raw r) {
  std::deque<Raw>& q = queues_[i];
  if (!q.empty() && q.back().down == r.down) {
    q.back() = r;
  } else {
    q.push_back(r);
  }
}

void Input::set_finger(int i, bool down, double view_x, double view_y) {
  if (i < 0 || i >= kMaxFingers) return;
  push(static_cast<std::size_t>(i), {down, view_x, view_y});
}

void Input::move_finger(int i, double view_x, double view_y) {
  if (i < 0 || i >= kMaxFingers) return;
  const auto s = static_cast<std::size_t>(i);
  // Takes down from the newest report, so a move after an unseen press stays pressed.
  push(s, {latest(s).down, view_x, view_y});
}

void Input::lift_finger(int i) {
  if (i < 0 || i >= kMaxFingers) return;
  const auto s = static_cast<std::size_t>(i);
  const Raw r = latest(s);
  push(s, {false, r.x, r.y});
}

void Input::set_key(int code, bool down) {
  Key& k = keys_[code];
  // Repeated reports of the same state, as from key repeat, queue nothing.
  const bool last = k.queue.empty() ? k.down : k.queue.back();
  if (last != down) k.queue.push_back(down);
}

// Looks up without inserting; a key never reported reads as up and without edges.
const Input::Key* Input::find_key(int code) const {
  const auto it = keys_.find(code);
  return it == keys_.end() ? nullptr : &it->second;
}

bool Input::key(int code) const {
  const Key* k = find_key(code);
  return k && k->down;
}

bool Input::key_pressed(int code) const {
  const Key* k = find_key(code);
  return k && k->down && !k->was_down;
}

bool Input::key_released(int code) const {
  const Key* k = find_key(code);
  return k && !k->down && k->was_down;
}

void Input::begin_frame(double view_left, double view_top) {
  for (std::size_t i = 0; i < queues_.size(); ++i) {
    Finger& f = fingers_[i];
    std::deque<Raw>& q = queues_[i];
    const bool was_down = f.down;
    // One change of down/up per frame, and the moves queued up to the next.
    bool changed = false;
    // With down, up, down queued, the first frame takes the down and stops at the up, which waits
    // for the next frame.
    while (!q.empty() && !(changed && q.front().down != f.down)) {
      changed |= q.front().down != f.down;
      f.down = q.front().down;
      f.view_x = q.front().x;
      f.view_y = q.front().y;
      q.pop_front();
    }
    f.pressed = f.down && !was_down;
    f.released = !f.down && was_down;
    f.x = view_left + f.view_x;
    f.y = view_top + f.view_y;
  }
  for (auto& [code, k] : keys_) {
    // Copied even when nothing is queued, which ends the pressed or released edge after one frame.
    k.was_down = k.down;
    if (!k.queue.empty()) {
      k.down = k.queue.front();
      k.queue.pop_front();
    }
  }
  // Each frame uses up one release, so two in quick succession show in two frames.
  secondary_ = raw_secondaries_ > 0;
  if (secondary_) --raw_secondaries_;
}

// Queues a release rather than changing the state at once, so the next begin_frame still reports
// the released edge.
void Input::clear() {
  for (std::size_t i = 0; i < queues_.size(); ++i) {
    const Finger& f = fingers_[i];
    queues_[i].clear();
    if (f.down) queues_[i].push_back({false, f.view_x, f.view_y});
  }
  for (auto& [code, k] : keys_) {
    k.queue.clear();
    if (k.down) k.queue.push_back(false);
  }
}

}  // namespace eng
