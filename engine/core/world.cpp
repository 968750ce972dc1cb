/*
 * Owns the instances, drives them through each frame's events and answers where they are.
 * Instances sit in slots in creation order, and runs_ holds beside each slot the events to
 * deliver, so a change of life, activity or kind must keep slots, runs_, kind lists, id map and
 * grid in step. Destroying only marks an instance; sweep frees it later, which keeps pointers held
 * by a running pass valid. Moves are queued and flushed into the grid before it is queried. Room
 * changes and the game's end are requests, acted on after the frame's passes.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/slack.h"
#include "engine/gfx/sprites.h"

namespace eng {
namespace {

// Shape of an instance's mask for exact tests: its box, or a circle.
struct Shape {
  Box box;
  bool circle = false;
  // Read only while circle is set; the box must still bound the circle, as it is compared first.
  double cx = 0, cy = 0, r = 0;
};

// Gives the shape as if the instance stood at (px, py). A circle is derived from the box, with its
// centre in the middle and its radius half the width: a box from 10 to 30 across gives r = 10,
// whatever its height.
Shape shape_at(const Instance& i, double px, double py) {
  Shape s;
  s.box = px == i.x && py == i.y ? i.bbox() : i.bbox_at(px, py);
  const SpriteDef* m = i.mask_def();
  if (m && m->mask.shape == Mask::Shape::kCircle) {
    s.circle = true;
    s.cx = (s.box.left + s.box.right) / 2;
    s.cy = (s.box.top + s.box.bottom) / 2;
    s.r = (s.box.right - s.box.left) / 2;
  }
  return s;
}

// Disjoint boxes settle the matter before any distance is computed. The circle tests are strict,
// so two circles of radius 5 with centres exactly 10 apart do not overlap.
bool shapes_overlap(const Shape& a, const Shape& b) {
  if (!a.box.overlaps(b.box)) return false;
  if (a.circle && b.circle) return point_distance(a.cx, a.cy, b.cx, b.cy) < a.r + b.r;
  if (a.circle) return point_box_distance(b.box, a.cx, a.cy) < a.r;
  if (b.circle) return point_box_distance(a.box, b.cx, b.cy) < b.r;
  return true;
}

// A point exactly r from a circle's centre counts as outside.
bool shape_contains(const Shape& s, double px, double py) {
  if (!s.box.contains(px, py)) return false;
  return !s.circle || point_distance(s.cx, s.cy, px, py) < s.r;
}

// Ids rise with each creation, so sorting by id restores creation order.
bool by_id(const Instance* a, const Instance* b) { return a->id() < b->id(); }

// Kinds with at most this many instances are searched by their list rather
// than through the grid; both give the same answers.
constexpr size_t kSmallList = 8;

}  // namespace

// Sizes the grid to the default room extent, so it is usable before switch_room resets it.
World::World() { grid_.reset(room_w_, room_h_); }

World::~World() = default;

// A null client is allowed here: run_frame then skips polling, and http_post makes a client when
// one is needed.
void World::set_http(std::unique_ptr<HttpClient> client, bool wait_for_answers) {
  http_ = std::move(client);
  http_wait_ = wait_for_answers;
}

// --- dialogs ---

std::string World::prompt(std::string_view caption, std::string_view initial) {
  input_.clear();
  return platform_->prompt(caption, initial);
}

// The text is journaled before the platform shows it. Of the dialogs only this one is recorded;
// prompt and ask leave the journal alone.
void World::message(std::string_view text) {
  journal_.messages.emplace_back(text);
  input_.clear();
  platform_->message(text);
}

bool World::ask(std::string_view text, std::string_view yes, std::string_view no) {
  input_.clear();
  return platform_->ask(text, yes, no);
}

void World::open_url(std::string_view url) {
  journal_.urls.emplace_back(url);
  platform_->open_url(url);
}

long World::http_post(const std::string& url, const std::string& body) {
  // Made on the first request, so a world that sends nothing and is given no client never has one.
  if (!http_) http_ = make_curl_client();
  const long id = http_->post(url, body);
  journal_.http.push_back({id, url, body});
  return id;
}

// --- rooms ---

const std::string& World::room_name() const {
  // A static empty string, because the function returns a reference and there is no room
  // definition to refer to.
  static const std::string none;
  return room_ == kNoRoom ? none : Rooms::get(room_).name;
}

void World::start(RoomId room) {
  // Told before anything is played rather than at the first save, which then
  // fails without a second word.
  if (const std::string why = files_.unusable(); !why.empty() && files_.first_report()) {
    message("The game cannot use its data folder " + files_.root().string() + ": " + why +
            ". Nothing there is changed. You can play, but this game is not saved.");
  }
  // The first room takes the same path as later ones; while room_ is still kNoRoom, switch_room
  // skips the room-end events.
  pending_room_ = room;
  switch_room();
}

// Only records the wish. A second call in the same frame replaces the first.
void World::goto_room(RoomId room) {
  if (room == kNoRoom) throw std::invalid_argument("goto_room: no such room");
  pending_room_ = room;
}

void World::goto_room(std::string_view name) {
  const RoomId r = Rooms::find(name);
  if (r == kNoRoom) throw std::invalid_argument("goto_room: no room " + std::string(name));
  goto_room(r);
}

void World::goto_next_room() {
  // Does nothing in the last room.
  if (room_ + 1 < Rooms::count()) goto_room(room_ + 1);
}

// The first reason given is kept; later calls are ignored.
void World::end_game(std::string reason) {
  if (end_pending_ || ended_) return;
  end_pending_ = true;
  end_reason_ = std::move(reason);
}

void World::switch_room() {
  // Taken and cleared before any event runs, so a goto_room made by a room-end or room-start event
  // stays pending and is served at the end of the next frame.
  const RoomId next = pending_room_;
  pending_room_ = kNoRoom;
  if (room_ != kNoRoom) {
    // Walked by index and read afresh each turn, because an event may create instances and so
    // reallocate the vector.
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance* in = instances_[i].get();
      if (in && in->alive() && in->active()) in->on_room_end();
    }
  }
  // Instances belong to their room; only persistent ones carry over.
  for (auto& p : instances_) {
    // Without destroy events nothing can be created here, so the range loop over instances_ stays
    // valid.
    if (p && p->alive() && !p->persistent) destroy(*p, false);
  }
  sweep();
  // Sweep closes gaps only when enough slots are empty, but the grid loop below dereferences each
  // slot without a null test, so here it must be done in any case.
  close_gaps();
  effects_.clear();
  room_ = next;
  const RoomDef& def = Rooms::get(room_);
  room_w_ = def.width;
  room_h_ = def.height;
  view_follow_ = def.view_follow.empty() ? kNoKind : Kinds::find(def.view_follow);
  view_.x = view_.y = 0;
  // The grid starts afresh, so carried-over instances are inserted again below. The queue of moves
  // is emptied together with their dirty flags, since a set flag stands for an entry in it.
  // Inactive ones stay out until activate adds them.
  grid_.reset(room_w_, room_h_);
  dirty_.clear();
  for (auto& p : instances_) {
    if (p->alive() && p->active()) {
      p->grid_dirty_ = false;
      p->in_grid_ = false;
      grid_.insert(*p);
    }
  }
  if (def.build) def.build(*this);
  // After build, so that a followed instance placed by the room is already there; before the
  // room-start events, so they see the view in its place.
  update_view();
  for (size_t i = 0; i < instances_.size(); ++i) {
    Instance* in = instances_[i].get();
    if (in && in->alive() && in->active()) in->on_room_start();
  }
}

void World::clamp_view() {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
  // room smaller than the view stays at 0. With a room 1000 wide and a view 784 wide, x ranges
  // from 0 to 216.
  view_.x = std::clamp(view_.x, 0.0, std::max(0.0, room_w_ - view_.w));
  view_.y = std::clamp(view_.y, 0.0, std::max(0.0, room_h_ - view_.h));
}

void World::look_at(double px, double py) {
  view_.x = px - view_.w / 2;
  view_.y = py - view_.h / 2;
  clamp_view();
}

void World::update_view() {
  if (view_follow_ == kNoKind) return;
  const auto& l = list(view_follow_);
  // While nothing of the followed kind is active the view stays where it was; otherwise the
  // earliest created one is followed.
  if (l.empty()) return;
  look_at(l.front()->x, l.front()->y);
}

// --- the frame ---

void World::run_frame() {
  if (ended_) return;
  ++frame_;
  audio_.set_frame(frame_);
  // The view follows where its kind stood at the end of the last frame, and
  // stays put for the whole frame, so the screen layer never jitters.
  update_view();
  // Needs the view already placed, since begin_frame is given its corner and run_presses compares
  // finger positions with places in the room.
  input_.begin_frame(view_.x, view_.y);
  if (http_) {
    // Each answer goes to every instance that takes the event, not just to the one that asked.
    for (const HttpReply& reply : http_->poll(http_wait_)) {
      for (size_t i = 0; i < instances_.size(); ++i) {
        if (runs_[i] & kAsyncEvent) instances_[i]->on_async_http(reply);
      }
    }
  }

  // 1. Previous positions and animation.
  for (size_t i = 0; i < instances_.size(); ++i) {
    prefetch_slot(i + kPrefetchAhead);
    if (!instances_[i]) continue;
    Instance& in = *instances_[i];
    if (!in.alive() || !in.active()) continue;
    // Written only when they differ, so that what stands still is not
    // written back to memory every frame.
    if (in.xprevious != in.x) in.xprevious = in.x;
    if (in.yprevious != in.y) in.yprevious = in.y;
    if (in.image_speed == 0) continue;
    const int n = in.image_number();
    if (n > 0) {
      in.image_index += in.image_speed;
      // Takes off whole turns at once, so a speed larger than n still lands in range. With n = 4,
      // an index of 4.5 becomes 0.5 here, and one of -0.5 becomes 3.5 on the next line.
      if (in.image_index >= n) in.image_index -= n * std::floor(in.image_index / n);
      if (in.image_index < 0) in.image_index += n * std::ceil(-in.image_index / n);
    }
  }
  // 2. Begin step.
  for (size_t i = 0; i < instances_.size(); ++i) {
    prefetch_slot(i + kPrefetchAhead, kBeginStepEvent);
    // The bit is test enough: destroy and deactivate clear it at once, so a set bit means a live,
    // active instance is in the slot.
    if (runs_[i] & kBeginStepEvent) instances_[i]->on_begin_step();
  }
  run_timers();
  run_presses();
  // 5. Step.
  for (size_t i = 0; i < instances_.size(); ++i) {
    prefetch_slot(i + kPrefetchAhead, kStepEvent);
    if (runs_[i] & kStepEvent) instances_[i]->on_step();
  }
  run_motion();
  effects_.step();
  run_collisions();
  // 7. End step.
  for (size_t i = 0; i < instances_.size(); ++i) {
    prefetch_slot(i + kPrefetchAhead, kEndStepEvent);
    if (runs_[i] & kEndStepEvent) instances_[i]->on_end_step();
  }
  // From here on, pointers to instances destroyed earlier in the frame are invalid.
  sweep();
  if (drawing_) draw_frame();
  audio_.end_frame();
  // Checked before the room change, so when both were asked for in one frame the game ends and the
  // room stays.
  if (end_pending_) {
    ended_ = true;
    return;
  }
  if (pending_room_ != kNoRoom) switch_room();
}

// Arming changes what v_ holds, from frames left to the tick the timer runs out on; counting_
// tells which it is. On tick 1000 a count of 30 becomes 1030 and goes into bucket 6. The count
// must be at least 1, because the current tick's bucket may already have been gone through.
// Wrapping does no harm, since 1024 divides the range of the 32-bit tick evenly.
void World::start_timer(Instance& inst, int timer) {
  Timer& t = inst.alarm[static_cast<size_t>(timer)];
  const std::uint32_t due = timer_ticks_ + static_cast<std::uint32_t>(t.v_);
  t.v_ = static_cast<std::int32_t>(due);
  t.counting_ = true;
  timer_wheel_[due % kWheelSize].push_back({due, timer, inst.id_});
}

// Kept by id rather than by slot, because slots shift when gaps are closed and the instance may
// die before it is back.
void World::hold_timer_runs(Instance& inst) { held_runs_.push_back(inst.id_); }

void World::freeze_timers(Instance& inst) {
  // Clearing the lowest set bit each turn visits the armed timers only: a mask of binary 1010
  // gives timer 1, then timer 3.
  for (unsigned m = inst.armed_; m != 0; m &= m - 1) {
    Timer& t = inst.alarm[static_cast<size_t>(std::countr_zero(m))];
    if (!t.counting_) continue;
    // Back to frames left, so ticks that pass meanwhile are not counted. The wheel entry stays
    // behind and is dropped later as stale.
    t.v_ = t.frames_left();
    t.counting_ = false;
  }
}

void World::thaw_timers(Instance& inst) {
  for (unsigned m = inst.armed_; m != 0; m &= m - 1) {
    const int k = std::countr_zero(m);
    // A timer already counting is in the wheel and must not be entered again.
    if (!inst.alarm[static_cast<size_t>(k)].counting_) start_timer(inst, k);
  }
}

// Marks the timers that run out on this tick as pending and gathers the slots
// of their instances, with those of instances whose runs were left pending
// while they were inactive. Only this tick's bucket is looked at.
void World::collect_due_timers() {
  due_slots_.clear();
  size_t keep = 0;
  for (const Id id : held_runs_) {
    // Looked up in the map itself, since get hides inactive instances, and those are the ones to
    // keep here.
    auto it = by_id_.find(id);
    if (it == by_id_.end()) continue;
    Instance* in = it->second;
    if (!in->active_) {
      // Still inactive, so it waits for a later tick. One that is back with nothing pending simply
      // drops off the list.
      held_runs_[keep++] = id;
    } else if (in->due_mask_ != 0) {
      due_slots_.push_back(in->slot_);
    }
  }
  held_runs_.resize(keep);
  auto& bucket = timer_wheel_[timer_ticks_ % kWheelSize];
  keep = 0;
  for (const TimerEntry& e : bucket) {
    // Ticks 1024 apart share a bucket: on tick 6 an entry due on tick 1030 is met and kept.
    if (e.due != timer_ticks_) {  // due on a later turn of the wheel
      bucket[keep++] = e;
      continue;
    }
    auto it = by_id_.find(e.id);
    if (it == by_id_.end()) continue;
    Instance* in = it->second;
    Timer& t = in->alarm[static_cast<size_t>(e.timer)];
    // This also drops duplicates. A timer frozen and thawed within one frame has two entries for
    // the same tick; the first clears counting_, so the second is passed over.
    if (!t.counting_ || t.due_tick() != e.due) continue;  // rewritten since
    // Only marked here, not run, because an alarm event may arm timers and push into the very
    // bucket being walked. The 0 left in v_ lets run_timers see whether it was rewritten since.
    t.v_ = 0;
    t.counting_ = false;
    t.due_ = true;
    const unsigned bit = 1u << e.timer;
    in->armed_ = static_cast<std::uint16_t>(in->armed_ & ~bit);
    in->due_mask_ = static_cast<std::uint16_t>(in->due_mask_ | bit);
    due_slots_.push_back(in->slot_);
  }
  bucket.resize(keep);
  give_back_slack(bucket, kBucketRoom);
  // Slot order is creation order. An instance with several timers due, or also held over, appears
  // more than once, but run_timers goes through all its timers in one visit.
  std::sort(due_slots_.begin(), due_slots_.end());
  due_slots_.erase(std::unique(due_slots_.begin(), due_slots_.end()), due_slots_.end());
}

// One tick of the countdown: the timers that run out on it run in creation
// order, then timer order.
void World::run_timers() {
  // Advanced first, so a timer set to 1 during the last frame runs now, while one set to 1 by an
  // alarm below waits for the next tick.
  ++timer_ticks_;
  collect_due_timers();
  for (const size_t i : due_slots_) {
    for (int k = 0; k < kTimerCount; ++k) {
      Instance* in = instances_[i].get();  // may have changed kind meanwhile
      if (!in->alive() || !in->active()) {
        // Deactivated with runs still pending: they run once it is back.
        if (in->alive()) hold_timer_runs(*in);
        break;
      }
      if (!(in->due_mask_ & (1u << k))) continue;
      Timer& t = in->alarm[static_cast<size_t>(k)];
      t.due_ = false;
      in->due_mask_ = static_cast<std::uint16_t>(in->due_mask_ & ~(1u << k));
      // An earlier alarm on this tick may have rewritten this timer; its new value then stands and
      // the run is dropped.
      if (t.v_ != 0 || t.counting_) continue;
      // Written before the event, so an alarm that arms its own timer again is not overwritten.
      t.v_ = -1;
      in->on_alarm(k);
    }
  }
}

void World::run_presses() {
  press_taken_by_ = kNoKind;
  const Finger& f = input_.finger(0);
  if (!f.pressed && !f.released) return;
  if (f.pressed) {
    // A new press drops an owner left from a press whose release was never seen.
    press_owner_ = noone;
    if (Instance* taker = press_taker_at(f.x, f.y)) {
      // Kind and id are noted before on_press, which may destroy the taker or change its kind.
      press_taken_by_ = taker->kind();
      press_owner_ = taker->id();
      taker->on_press();
    }
  }
  if (f.released) {
    // The hold is given up before the event runs. Going by id, the release still reaches an
    // instance that changed kind since the press, and none when the owner is dead or inactive. A
    // tap begun and ended in one frame gets both events, in this order.
    const Id owner = std::exchange(press_owner_, noone);
    Instance* taker = owner == noone ? nullptr : get(owner);
    if (taker && taker->alive() && shape_contains(shape_at(*taker, taker->x, taker->y), f.x, f.y)) {
      taker->on_release();
    }
  }
}

// Finds the front taker for both functions below: broad limits the grid search and hit is the
// exact test. The grid hands instances over in no useful order, so each candidate is compared with
// the best so far. wants_press is asked last, and so only of instances that are really hit.
template <class Test>
Instance* World::front_press_taker(const Box& broad, Test&& hit) {
  flush_spatial();
  Instance* front = nullptr;
  grid_.query(SpatialGrid::kEverything, broad, [&](Instance& in) {
    if (!in.takes_presses() || !in.alive() || !in.active() || !hit(in) || !in.wants_press()) {
      return;
    }
    // Drawn over it: a lower depth, or the same depth and made later.
    if (!front || in.depth < front->depth || (in.depth == front->depth && in.id() > front->id())) {
      front = &in;
    }
  });
  return front;
}

Instance* World::press_taker_at(double px, double py) {
  // The one-pixel box just gives the grid an area to search; the exact test uses the point itself.
  return front_press_taker(Box{px, py, px + 1, py + 1}, [&](Instance& in) {
    return shape_contains(shape_at(in, in.x, in.y), px, py);
  });
}

Instance* World::press_taker_over(const Instance& self) {
  if (!self.has_mask()) return nullptr;
  const Shape me = shape_at(self, self.x, self.y);
  return front_press_taker(me.box, [&](Instance& in) {
    return &in != &self && in.has_mask() && shapes_overlap(me, shape_at(in, in.x, in.y));
  });
}

void World::run_motion() {
  // Each moves by itself, so the order does not matter; the spatial index
  // answers the same whatever order the moves reach it in.
  size_t keep = 0;
  for (size_t i = 0; i < movers_.size(); ++i) {
    prefetch_ahead(movers_, i, 3);  // motion reads the third line
    Instance& in = *movers_[i];
    if (!in.alive()) {
      // Flag and list entry go together; clearing one without the other would leave the instance
      // listed twice or not at all.
      in.in_movers_ = false;
      continue;
    }
    // An inactive instance does not move but keeps its place in the list, so it carries on once
    // activated.
    if (in.active()) {
      if (in.friction != 0 && in.speed() != 0) {
        const double s = in.speed();
        // Friction pulls the speed towards 0 from either side and never past it: speed 2 with
        // friction 3 gives 0, not -1.
        in.set_speed(s > 0 ? std::max(0.0, s - in.friction) : std::min(0.0, s + in.friction));
      }
      if (in.hspeed() != 0) in.x += in.hspeed();
      if (in.vspeed() != 0) in.y += in.vspeed();
      if (!in.moving()) {
        in.in_movers_ = false;
        continue;
      }
    }
    movers_[keep++] = &in;
  }
  movers_.resize(keep);
  const Box room{0, 0, room_w_, room_h_};
  for (size_t i = 0; i < instances_.size(); ++i) {
    if (!(runs_[i] & kOutsideRoomEvent)) continue;
    Instance* in = instances_[i].get();
    Box b = in->bbox();
    // An instance without a box is judged by a tiny one at its origin, so it counts as inside
    // while its origin is.
    if (b.empty()) b = Box{in->x, in->y, in->x + 1e-9, in->y + 1e-9};
    // Runs on every frame spent wholly outside, not just on the one in which the edge is crossed.
    if (!b.overlaps(room)) in->on_outside_room();
  }
}

// Copies the instance's event mask to its slot. The pointer check keeps out an instance still
// under construction and the old object of a changed one, whose slot_ does not lead back to them.
void World::listening(Instance& inst) {
  if (inst.alive_ && inst.active_ && inst.slot_ < runs_.size() &&
      instances_[inst.slot_].get() == &inst) {
    runs_[inst.slot_] = inst.events_;
  }
}

void World::run_collisions() {
  for (size_t i = 0; i < instances_.size(); ++i) {
    if (!(runs_[i] & kCollisionEvent)) continue;
    Instance* in = instances_[i].get();
    if (!in->alive() || !in->active() || in->collision_kinds().empty()) continue;
    // Held by id because on_collision may destroy the instance or replace its object; looking it
    // up again finds the current one.
    const Id self = in->id();
    const auto kinds = in->collision_kinds();
    for (KindId k : kinds) {
      for (Instance* other : all_overlapping(k, *in)) {
        in = get(self);
        if (!in) return;
        // The overlapping instances are a snapshot, so one of them may have died or been
        // deactivated by an earlier event. Its memory lasts until the sweep, which makes the check
        // itself valid.
        if (other->alive() && other->active()) in->on_collision(*other);
      }
      in = get(self);
      if (!in) break;
    }
  }
}

void World::sweep() {
  if (dead_slots_.empty() && graveyard_.empty()) return;  // nothing died or changed kind
  // Before the dead they still name are freed.
  std::erase_if(movers_, [](const Instance* in) { return !in->alive_; });
  // Lists that only marked their removals are tidied now, when no pass is walking them, and before
  // the objects they name are freed.
  for (const KindId k : marked_lists_) lists_[static_cast<size_t>(k)].compact();
  marked_lists_.clear();
  graveyard_.clear();
  for (const size_t s : dead_slots_) instances_[s].reset();
  empty_slots_ += dead_slots_.size();
  dead_slots_.clear();
  // With 100 slots, 25 empty ones are left alone and the 26th sets it off.
  if (empty_slots_ * 4 > instances_.size()) close_gaps();
}

// Slides the survivors down in order, taking runs_ and slot_ along so that each instance keeps its
// own events. Must not run while dead_slots_ or due_slots_ is in use, as both name slots by
// number; sweep has emptied the former by then.
void World::close_gaps() {
  if (empty_slots_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < instances_.size(); ++r) {
    if (!instances_[r]) continue;
    if (w != r) {
      instances_[w] = std::move(instances_[r]);
      runs_[w] = runs_[r];
      instances_[w]->slot_ = w;
    }
    ++w;
  }
  instances_.resize(w);
  runs_.resize(w);
  empty_slots_ = 0;
}

void World::draw_frame() {
  const Colour bg = room_ == kNoRoom ? c_black : Rooms::get(room_).background;
  draw_.begin_frame(view_, bg);
  display_.room_width = room_w_;
  display_.room_height = room_h_;
  draw_order_.clear();
  draw_depths_.clear();
  for (size_t i = 0; i < instances_.size(); ++i) {
    prefetch_slot(i + kPrefetchAhead);
    Instance* in = instances_[i].get();
    if (in && in->alive() && in->active() && in->visible) {
      draw_order_.push_back(in);
      // Depths are kept in a parallel array, entry for entry with draw_order_, which the sort
      // takes together.
      draw_depths_.push_back(in->depth);
    }
  }
  depth_order_.sort(draw_order_, draw_depths_);
  // The few with a screen layer are picked out on this pass, while each
  // instance is at hand, not by a second walk over the whole crowd.
  gui_order_.clear();
  for (size_t i = 0; i < draw_order_.size(); ++i) {
    prefetch_ahead(draw_order_, i, 2);  // drawing reads the second line
    Instance* in = draw_order_[i];
    if (in->events_ & kDrawGuiEvent) gui_order_.push_back(in);
    // An earlier draw event may have destroyed this one; the pointer stays good until the sweep at
    // the end.
    if (in->alive()) in->on_draw(draw_);
  }
  effects_.draw(draw_);
  draw_.set_gui(true);
  for (Instance* in : gui_order_) {
    if (in->alive()) in->on_draw_gui(draw_);
  }
  draw_.set_gui(false);
  sweep();  // a draw event may destroy
}

// --- creating and destroying ---

KindList& World::list_mut(KindId kind) {
  // Grows to the full number of registered kinds at once. The const list cannot grow it and
  // answers with an empty list for a kind beyond the end.
  if (static_cast<size_t>(kind) >= lists_.size())
    lists_.resize(static_cast<size_t>(Kinds::count()));
  return lists_[static_cast<size_t>(kind)];
}

// The reference is to the live list, which creating an instance can change, so code that runs
// events while walking it needs a copy, as all and each take.
const std::vector<Instance*>& World::list(KindId kind) const {
  static const std::vector<Instance*> empty;
  if (kind == kNoKind || static_cast<size_t>(kind) >= lists_.size()) return empty;
  return lists_[static_cast<size_t>(kind)].members();
}

void World::add_to_lists(Instance& inst) {
  // Entered under each ancestor, so a lookup by a base kind also finds its descendants.
  for (KindId k : Kinds::get(inst.kind()).ancestors) list_mut(k).add(inst);
  grid_.insert(inst);
}

void World::remove_from_lists(Instance& inst) {
  for (KindId k : Kinds::get(inst.kind()).ancestors) {
    if (list_mut(k).remove(inst)) marked_lists_.push_back(k);
  }
  grid_.remove(inst);
  if (inst.grid_dirty_) {
    // A queued move must go too, or flush_spatial could follow a pointer to an instance that a
    // sweep has freed.
    std::erase(dirty_, &inst);
    inst.grid_dirty_ = false;
  }
}

void World::apply_defaults(Instance& inst, const KindInfo& info) {
  const KindDefaults& d = info.defaults;
  inst.sprite_ = d.sprite.empty() ? kNoSprite : Sprites::require(d.sprite);
  inst.mask_ = d.mask.empty() ? kNoSprite : Sprites::require(d.mask);
  // Comes after both ids are set, so that it works from the new sprite and mask.
  inst.refresh_sprite_defs();
  inst.depth = d.depth;
  inst.visible = d.visible;
  inst.solid = d.solid;
  inst.persistent = d.persistent;
  // Three sources are joined: the kind's own events, collisions if the instance names kinds to
  // collide with, and presses if the kind takes them. The result must reach runs_ before any pass
  // acts on it, which create and change see to.
  inst.events_ = static_cast<std::uint8_t>(info.events |
                                           (inst.collision_kinds_.empty() ? 0 : kCollisionEvent) |
                                           (d.takes_presses ? kPressEvent : 0));
}

Instance* World::create(KindId kind, double px, double py) { return create(kind, px, py, {}); }

// Sets the fields first, then enters the instance in slots, id map, lists and grid, and only then
// runs setup and the create event, so both can already find it by lookup and create others.
Instance* World::create(KindId kind, double px, double py,
                        const std::function<void(Instance&)>& setup) {
  if (kind == kNoKind) throw std::invalid_argument("create: kind is not registered");
  const KindInfo& info = Kinds::get(kind);
  std::unique_ptr<Instance> owned = info.make();
  Instance& in = *owned;
  // The constructor has run without a world, so motion and timers it set going are taken up
  // further down.
  in.world_ = this;
  in.id_ = next_id_++;
  in.kind_ = kind;
  in.x = px;
  in.y = py;
  in.xstart = in.xprevious = px;
  in.ystart = in.yprevious = py;
  apply_defaults(in, info);
  in.note_motion();  // a kind may set off moving while it is made
  in.slot_ = instances_.size();
  instances_.push_back(std::move(owned));
  runs_.push_back(in.events_);
  by_id_.emplace(in.id_, &in);
  add_to_lists(in);
  thaw_timers(in);  // any its constructor armed
  if (setup) setup(in);
  in.on_create();
  return get(in.id_) ? &in : nullptr;
}

void World::destroy(Instance& inst, bool run_event) {
  if (!inst.alive_) return;
  // An inactive instance left the lists when it was deactivated.
  if (inst.active_) remove_from_lists(inst);
  // Cleared before the destroy event, so an event that destroys its own instance again returns at
  // once instead of recursing. The object itself stays readable until the sweep.
  inst.alive_ = false;
  runs_[inst.slot_] = 0;
  dead_slots_.push_back(inst.slot_);
  by_id_.erase(inst.id_);
  if (run_event) inst.on_destroy();
}

Instance* World::change(Instance& inst, KindId kind, bool run_events) {
  if (!inst.alive_) return nullptr;
  if (kind == kNoKind) throw std::invalid_argument("change: kind is not registered");
  if (run_events) inst.on_destroy();
  // The destroy event may itself have destroyed the instance or changed its kind, and then there
  // is nothing left to replace.
  if (!inst.alive_) return nullptr;
  const KindInfo& info = Kinds::get(kind);
  std::unique_ptr<Instance> owned = info.make();
  Instance& fresh = *owned;
  fresh.world_ = this;
  // With the id kept, timer wheel entries, held runs and the press owner, which all go by id, now
  // lead to the new object.
  fresh.id_ = inst.id_;
  fresh.kind_ = kind;
  fresh.slot_ = inst.slot_;
  fresh.active_ = inst.active_;
  // Must come before apply_defaults, which overwrites the copied values that the new kind decides.
  fresh.copy_common_state(inst);
  apply_defaults(fresh, info);
  fresh.visible = info.defaults.visible;
  if (inst.active_) remove_from_lists(inst);
  inst.alive_ = false;
  // Kept in the graveyard, not freed, since the caller may be running inside one of the old
  // object's own methods.
  graveyard_.push_back(std::move(instances_[inst.slot_]));
  instances_[fresh.slot_] = std::move(owned);
  by_id_[fresh.id_] = &fresh;
  if (fresh.active_) add_to_lists(fresh);
  runs_[fresh.slot_] = fresh.active_ ? fresh.events_ : 0;
  if (run_events) fresh.on_create();
  return fresh.alive_ ? &fresh : nullptr;
}

void World::deactivate(Instance& inst) {
  if (!inst.alive_ || !inst.active_) return;
  remove_from_lists(inst);
  inst.active_ = false;
  // Clearing the slot's events takes effect within a pass under way, not just from the next one.
  runs_[inst.slot_] = 0;
  freeze_timers(inst);
}

void World::activate(Instance& inst) {
  if (!inst.alive_ || inst.active_) return;
  inst.active_ = true;
  runs_[inst.slot_] = inst.events_;
  add_to_lists(inst);
  // Due ticks are worked out afresh from the present tick, so the time spent inactive is not
  // counted.
  thaw_timers(inst);
}

void World::deactivate_all(const Instance* except) {
  // Deactivating runs no events, so nothing can alter instances_ during the loop.
  for (auto& p : instances_) {
    if (p && p.get() != except) deactivate(*p);
  }
}

void World::activate_all() {
  for (auto& p : instances_) {
    if (p) activate(*p);
  }
}

Instance* World::get(Id id) const {
  auto it = by_id_.find(id);
  // The map also holds inactive instances, so activity is checked here; the dead were taken out by
  // destroy.
  if (it == by_id_.end() || !it->second->active_) return nullptr;
  return it->second;
}

size_t World::instance_count() const { return by_id_.size(); }

World::Footprint World::footprint() const {
  Footprint f;
  for (const auto& bucket : timer_wheel_) f.timer_entries += bucket.capacity();
  f.grid_entries = grid_.room_held();
  return f;
}

std::vector<Instance*> World::instances() const {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (const auto& p : instances_) {
    if (p && p->alive()) out.push_back(p.get());
  }
  return out;
}

// --- spatial index ---

void World::mark_spatial_dirty(Instance& inst) {
  inst.grid_dirty_ = true;
  dirty_.push_back(&inst);
}

// However often an instance moved since the last query, the grid is updated once, with its latest
// place. Grid queries must come after this, or they would search the old cells.
void World::flush_spatial() {
  for (Instance* in : dirty_) {
    if (!in->grid_dirty_) continue;
    in->grid_dirty_ = false;
    if (in->alive_ && in->active_) grid_.update(*in);
  }
  dirty_.clear();
}

int World::kind_layer(KindId kind, const std::vector<Instance*>& members) {
  flush_spatial();
  const int layer = grid_.kind_layer(kind);
  // A negative answer means the kind has no layer yet, so one is filled from its present members.
  return layer >= 0 ? layer : grid_.add_kind_layer(kind, members);
}

// Returns the hit with the lowest id. A short list is in creation order, so its first match is the
// answer, and it needs no flush because the test reads present positions. The grid keeps no such
// order, so there the lowest id so far is remembered and later ones are passed over untested.
template <class Test>
Instance* World::first_hit(KindId kind, const Box& broad, const Instance* exclude, Test&& test) {
  const auto& l = list(kind);
  if (l.empty()) return nullptr;
  if (l.size() <= kSmallList) {
    for (Instance* in : l) {
      if (in != exclude && test(*in)) return in;
    }
    return nullptr;
  }
  Instance* best = nullptr;
  grid_.query(kind_layer(kind, l), broad, [&](Instance& in) {
    if (&in == exclude || (best && in.id() > best->id())) return;
    if (test(in)) best = &in;
  });
  return best;
}

template <class Test>
void World::all_hits(KindId kind, const Box& broad, const Instance* exclude, Test&& test,
                     std::vector<Instance*>& out) {
  const auto& l = list(kind);
  if (l.empty()) return;
  if (l.size() <= kSmallList) {
    for (Instance* in : l) {
      if (in != exclude && test(*in)) out.push_back(in);
    }
    return;
  }
  grid_.query(kind_layer(kind, l), broad, [&](Instance& in) {
    if (&in != exclude && test(in)) out.push_back(&in);
  });
  // Puts the grid's hits in creation order, which the short-list path gives by itself. Callers
  // pass out empty, as the sort covers all of it.
  std::sort(out.begin(), out.end(), by_id);
}

Instance* World::nearest(KindId kind, double px, double py, const Instance* exclude) const {
  Instance* best = nullptr;
  double best_d = 0, reject = 0;
  for (Instance* in : list(kind)) {
    if (in == exclude) continue;
    // Plainly farther than the best so far, by the square of the distance;
    // the rest are compared exactly as before, so ties come out the same.
    const double dx = in->x - px, dy = in->y - py;
    if (best && dx * dx + dy * dy > reject) continue;
    const double d = point_distance(px, py, in->x, in->y);
    if (!best || d < best_d) {
      best = in, best_d = d;
      // Widened by a hair so that rounding cannot turn away a tie: with d = 5 the limit is just
      // above 25, and another instance at squared distance 25 is still compared exactly. There the
      // strict test keeps the earlier one. The tiny addend keeps the limit above 0 when d is 0.
      reject = d * d * (1 + 1e-9) + 1e-300;
    }
  }
  return best;
}

Instance* World::at_point(KindId kind, double px, double py, const Instance* exclude) {
  return first_hit(kind, Box{px, py, px + 1, py + 1}, exclude, [&](Instance& in) {
    return in.has_mask() && shape_contains(shape_at(in, in.x, in.y), px, py);
  });
}

Instance* World::overlapping_at(KindId kind, const Instance& self, double px, double py) {
  if (!self.has_mask()) return nullptr;
  // Only self is imagined elsewhere; the others are tested where they stand.
  const Shape me = shape_at(self, px, py);
  return first_hit(kind, me.box, &self, [&](Instance& in) {
    return in.has_mask() && shapes_overlap(me, shape_at(in, in.x, in.y));
  });
}

std::vector<Instance*> World::all_overlapping_at(KindId kind, const Instance& self, double px,
                                                 double py) {
  std::vector<Instance*> out;
  if (!self.has_mask()) return out;
  const Shape me = shape_at(self, px, py);
  all_hits(
      kind, me.box, &self,
      [&](Instance& in) { return in.has_mask() && shapes_overlap(me, shape_at(in, in.x, in.y)); },
      out);
  return out;
}

Instance* World::in_circle(KindId kind, double cx, double cy, double r, const Instance* exclude) {
  // The circle is put in the form of a mask with its bounding box, so the ordinary overlap test
  // serves it.
  Shape c;
  c.circle = true;
  c.cx = cx, c.cy = cy, c.r = r;
  c.box = Box{cx - r, cy - r, cx + r, cy + r};
  return first_hit(kind, c.box, exclude, [&](Instance& in) {
    return in.has_mask() && shapes_overlap(c, shape_at(in, in.x, in.y));
  });
}

Instance* World::on_line(KindId kind, double x1, double y1, double x2, double y2,
                         const Instance* exclude) {
  // The added 1 gives a level or upright line some area to search: with y1 = y2 = 50 the box runs
  // from 50 to 51.
  const Box broad{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
  return first_hit(kind, broad, exclude, [&](Instance& in) {
    if (!in.has_mask()) return false;
    const Shape s = shape_at(in, in.x, in.y);
    return s.circle ? segment_hits_circle(x1, y1, x2, y2, s.cx, s.cy, s.r)
                    : segment_hits_box(x1, y1, x2, y2, s.box);
  });
}

Instance* World::in_rect(KindId kind, const Box& area, const Instance* exclude) {
  Shape a;
  a.box = area;
  return first_hit(kind, area, exclude, [&](Instance& in) {
    return in.has_mask() && shapes_overlap(a, shape_at(in, in.x, in.y));
  });
}

bool World::anything_within(const Instance& self, double r) {
  const Box me = self.bbox();
  flush_spatial();
  bool found = false;
  // The grown box only narrows the search, since its corners lie beyond r: with r = 10, a box 10
  // to the right and 10 down is about 14.1 away. box_gap decides, and a gap of exactly r counts.
  // Masks enter only as boxes here, circles included.
  grid_.query(SpatialGrid::kEverything, Box{me.left - r, me.top - r, me.right + r, me.bottom + r},
              [&](Instance& in) {
                if (!found && &in != &self && in.has_mask() && box_gap(me, in.bbox()) <= r)
                  found = true;
              });
  return found;
}

bool World::place_free(const Instance& self, double px, double py) {
  // Without a mask nothing can block it, so every place is free.
  if (!self.has_mask()) return true;
  const Shape me = shape_at(self, px, py);
  flush_spatial();
  bool blocked = false;
  grid_.query(SpatialGrid::kSolid, me.box, [&](Instance& in) {
    // The solid layer narrows the search, while the instance's own flag as it stands now decides.
    // Once blocked is set the remaining candidates are passed over.
    if (!blocked && &in != &self && in.solid && in.has_mask() &&
        shapes_overlap(me, shape_at(in, in.x, in.y))) {
      blocked = true;
    }
  });
  return !blocked;
}

double World::distance(const Instance& a, const Instance& b) { return box_gap(a.bbox(), b.bbox()); }

// The gap is at least its larger axis, so a box plainly farther than the best
// so far is passed over without the square root; the minimum is the same.
double World::nearest_gap(KindId kind, const Instance& from) const {
  const Box a = from.bbox();
  double best = std::numeric_limits<double>::infinity();
  for (const Instance* in : list(kind)) {
    const Box b = in->bbox();
    // The separation along one axis, 0 where the spans overlap: spans 0 to 10 and 14 to 20 give 4.
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    if (dx > best || dy > best) continue;
    best = std::min(best, box_gap(a, b));
    // No gap can be smaller than 0, so the rest need not be looked at.
    if (best == 0) break;
  }
  return best;
}

World::Step World::step_towards(Instance& self, double gx, double gy, double step) {
  // Exact comparison works because the last step moves onto the goal itself rather than near it.
  if (self.x == gx && self.y == gy) return Step::kArrived;
  const double dist = point_distance(self.x, self.y, gx, gy);
  const double goal = point_direction(self.x, self.y, gx, gy);
  // Within one step the goal is taken directly, without the limit on turning that applies below.
  // If it is occupied, neither position nor direction changes.
  if (dist <= step) {
    if (!place_free(self, gx, gy)) return Step::kBlocked;
    self.set_direction(goal);
    self.move_to(gx, gy);
    return Step::kArrived;
  }
  const double current = self.direction();
  // Directions tried: the goal's, then 10 degrees either side of it, 20, ...
  for (int k = 0; k <= 18; ++k) {
    for (int sign : {1, -1}) {
      // At 0 and at 180 degrees both signs give the same heading, so it is tried once; that leaves
      // 36 headings in all.
      if ((k == 0 || k == 18) && sign < 0) continue;
      const double d = wrap_angle(goal + sign * 10.0 * k);
      // At most 30 degrees of turn in one step, with a little room for rounding. Facing 0 with the
      // goal at 90, the first heading to pass is 30, reached at k = 6.
      if (std::abs(angle_difference(d, current)) > 30.0 + 1e-9) continue;
      const double nx = self.x + lengthdir_x(step, d), ny = self.y + lengthdir_y(step, d);
      if (!place_free(self, nx, ny)) continue;
      // The place three steps ahead must be free as well, which rules out headings that would soon
      // run into something. Only the two end places are tested, not the way between them.
      if (!place_free(self, self.x + lengthdir_x(3 * step, d), self.y + lengthdir_y(3 * step, d))) {
        continue;
      }
      self.set_direction(d);
      self.move_to(nx, ny);
      return Step::kMoved;
    }
  }
  // Boxed in for now: turn on the spot, away from the goal. Turning back
  // towards it would only swing between the two blocked headings either side
  // of a wall that lies across the way; turning away reaches, a turn a frame,
  // a heading along the wall.
  self.set_direction(current + (angle_difference(goal, current) >= 0 ? -30.0 : 30.0));
  return Step::kBlocked;
}

}  // namespace eng
