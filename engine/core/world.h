#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/depth_order.h"
#include "engine/core/instance.h"
#include "engine/core/kind_list.h"
#include "engine/core/kinds.h"
#include "engine/core/random.h"
#include "engine/core/rooms.h"
#include "engine/core/spatial_grid.h"
#include "engine/files/data_dir.h"
#include "engine/gfx/display_list.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/effects.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"

namespace eng {

struct View {
  double x = 0, y = 0;  // top-left corner in the room
  double w = kViewWidth, h = kViewHeight;
};

// What happened that the scenario runner's dump reports besides the instances.
// Kept whole, unlike the sound record: each entry is a player's act (a box
// shown, a page opened, a request sent), so they grow with taps, not frames.
struct Journal {
  std::vector<std::string> messages;
  std::vector<std::string> urls;
  struct Request {
    long id;
    std::string url;
    std::string body;
  };
  std::vector<Request> http;
};

// The world: every instance, the current room, and the frame loop.
//
// One frame (run_frame), in this order:
//  0. input is latched, the view follows its kind, HTTP answers arrive as
//     asynchronous events;
//  1. xprevious/yprevious saved, animation advanced;
//  2. begin step;
//  3. countdown timers: first every armed timer is lowered, then each that
//     reached 0 runs (creation order, then timer order) unless it was written
//     meanwhile; timers armed in this phase are not lowered before next frame;
//  4. press and release of the first finger: the press goes to the one
//     instance under it that takes it, the release to that same instance
//     while the finger is still over it (presses, below);
//  5. step;
//  6. motion (friction, then speed), then the outside-room event;
//  7. collision events, then end step;
//  8. dead instances swept; draw in depth order (higher depth first, ties in
//     creation order), then the effects, then the screen layer;
//  9. a room change or the end of the game asked for during the frame.
// Passes visit instances in creation order; an instance created during a pass
// is visited later in that same pass.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- services ---
  Random& random() { return random_; }
  Input& input() { return input_; }
  Audio& audio() { return audio_; }
  Effects& effects() { return effects_; }
  Journal& journal() { return journal_; }
  const DataDir& files() const { return files_; }
  void set_data_dir(DataDir d) { files_ = std::move(d); }
  void set_platform(Platform* p) { platform_ = p ? p : &silent_; }
  void set_http(std::unique_ptr<HttpClient> client, bool wait_for_answers);
  void set_globals(std::unique_ptr<Reflectable> g) { globals_ = std::move(g); }
  Reflectable* globals() { return globals_.get(); }
  template <class G>
  G& globals_as() {
    return static_cast<G&>(*globals_);
  }
  long frame() const { return frame_; }

  // Modal dialogs, journaled for the dump.
  std::string prompt(std::string_view caption, std::string_view initial = "");
  void message(std::string_view text);
  bool ask(std::string_view text, std::string_view yes, std::string_view no);
  void open_url(std::string_view url);
  long http_post(const std::string& url, const std::string& body = "");

  // --- rooms and the loop ---
  // Builds the first room (its fixed contents run their create events),
  // after telling the player of a data folder that cannot be used.
  void start(RoomId room);
  void run_frame();
  // Takes effect at the end of the frame.
  void goto_room(RoomId room);
  void goto_room(std::string_view name);
  void goto_next_room();
  RoomId room() const { return room_; }
  const std::string& room_name() const;
  double room_width() const { return room_w_; }
  double room_height() const { return room_h_; }
  View& view() { return view_; }
  // Centres the view on a point (kept inside the room) at once: for a room
  // whose followed instance is made during its first frame, so that frame is
  // already drawn where the player will be. The view still follows its kind
  // from the next frame on.
  void look_at(double px, double py);
  const View& view() const { return view_; }
  // Stops the loop at the end of this frame; nothing runs after it.
  void end_game(std::string reason);
  bool ended() const { return ended_; }
  // True from the moment end_game was asked for, before the frame is over.
  bool ending() const { return ended_ || end_pending_; }
  const std::string& end_reason() const { return end_reason_; }
  const DisplayList& display_list() const { return display_; }
  // Frames are drawn unless this is off: a world that only runs the rules (a
  // fuzz target) needs no picture.
  void set_drawing(bool on) { drawing_ = on; }
  const std::vector<DrawnText>& drawn_texts() const { return draw_.texts(); }

  // --- creating and destroying ---
  template <class T>
  T* create(double px, double py) {
    return static_cast<T*>(create(KindOf<T>::id, px, py));
  }
  Instance* create(KindId kind, double px, double py);
  // As create, with `setup` run on the new instance just before its create
  // event (a room's placements set their scale this way).
  Instance* create(KindId kind, double px, double py, const std::function<void(Instance&)>& setup);
  // Marks the instance dead at once (no pass or lookup sees it again), then
  // runs its destroy event if asked.
  void destroy(Instance& inst, bool run_event = true);
  // Turns an instance into another kind, keeping its id, place in the creation
  // order, position, motion, drawing state and timers; it takes the new kind's
  // sprite, mask, depth, visibility and solidity. With run_events the old
  // kind's destroy event and the new kind's create event run. The old object
  // is dead afterwards: code that goes on must use the returned pointer.
  template <class T>
  T* change(Instance& inst, bool run_events) {
    return static_cast<T*>(change(inst, KindOf<T>::id, run_events));
  }
  Instance* change(Instance& inst, KindId kind, bool run_events);
  // Deactivated instances get no events, are not drawn and are invisible to
  // every lookup until reactivated; both take effect at once.
  void deactivate(Instance& inst);
  void activate(Instance& inst);
  void deactivate_all(const Instance* except = nullptr);
  void activate_all();

  Instance* get(Id id) const;  // null when dead, inactive or unknown
  template <class T>
  T* get_as(Id id) const {
    Instance* i = get(id);
    return i && i->is(KindOf<T>::id) ? static_cast<T*>(i) : nullptr;
  }

  // --- lookups by kind (live, active, in creation order) ---
  const std::vector<Instance*>& list(KindId kind) const;
  template <class T>
  bool exists() const {
    return !list(KindOf<T>::id).empty();
  }
  template <class T>
  int count() const {
    return static_cast<int>(list(KindOf<T>::id).size());
  }
  // "Reading a kind's variable": the first-created live instance.
  template <class T>
  T* first() const {
    const auto& l = list(KindOf<T>::id);
    return l.empty() ? nullptr : static_cast<T*>(l.front());
  }
  // A snapshot of the instances of a kind.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (Instance* i : list(KindOf<T>::id)) out.push_back(static_cast<T*>(i));
    return out;
  }
  // "Writing a kind's variable" / running code as every instance: visits the
  // instances that exist when it starts, skipping any that die meanwhile.
  template <class T, class F>
  void each(F&& fn) {
    for (T* i : all<T>()) {
      if (i->alive() && i->active()) fn(*i);
    }
  }
  // Nearest by origin distance; ties go to the earlier instance.
  template <class T>
  T* nearest(double px, double py, const Instance* exclude = nullptr) const {
    return static_cast<T*>(nearest(KindOf<T>::id, px, py, exclude));
  }
  Instance* nearest(KindId kind, double px, double py, const Instance* exclude) const;

  // --- lookups by place (first hit in creation order) ---
  template <class T>
  T* at_point(double px, double py, const Instance* exclude = nullptr) {
    return static_cast<T*>(at_point(KindOf<T>::id, px, py, exclude));
  }
  Instance* at_point(KindId kind, double px, double py, const Instance* exclude);
  // An instance of the kind that `self` overlaps, at its own place or as if
  // it stood at (px, py).
  template <class T>
  T* overlapping(const Instance& self) {
    return static_cast<T*>(overlapping_at(KindOf<T>::id, self, self.x, self.y));
  }
  template <class T>
  T* overlapping_at(const Instance& self, double px, double py) {
    return static_cast<T*>(overlapping_at(KindOf<T>::id, self, px, py));
  }
  Instance* overlapping_at(KindId kind, const Instance& self, double px, double py);
  template <class T>
  std::vector<T*> all_overlapping(const Instance& self) {
    std::vector<T*> out;
    for (Instance* i : all_overlapping(KindOf<T>::id, self)) out.push_back(static_cast<T*>(i));
    return out;
  }
  std::vector<Instance*> all_overlapping(KindId kind, const Instance& self) {
    return all_overlapping_at(kind, self, self.x, self.y);
  }
  template <class T>
  std::vector<T*> all_overlapping_at(const Instance& self, double px, double py) {
    std::vector<T*> out;
    for (Instance* i : all_overlapping_at(KindOf<T>::id, self, px, py)) {
      out.push_back(static_cast<T*>(i));
    }
    return out;
  }
  std::vector<Instance*> all_overlapping_at(KindId kind, const Instance& self, double px,
                                            double py);
  template <class T>
  T* in_circle(double cx, double cy, double r, const Instance* exclude = nullptr) {
    return static_cast<T*>(in_circle(KindOf<T>::id, cx, cy, r, exclude));
  }
  Instance* in_circle(KindId kind, double cx, double cy, double r, const Instance* exclude);
  template <class T>
  T* on_line(double x1, double y1, double x2, double y2, const Instance* exclude = nullptr) {
    return static_cast<T*>(on_line(KindOf<T>::id, x1, y1, x2, y2, exclude));
  }
  Instance* on_line(KindId kind, double x1, double y1, double x2, double y2,
                    const Instance* exclude);
  template <class T>
  T* in_rect(double x1, double y1, double x2, double y2, const Instance* exclude = nullptr) {
    return static_cast<T*>(in_rect(KindOf<T>::id, Box{x1, y1, x2, y2}, exclude));
  }
  Instance* in_rect(KindId kind, const Box& area, const Instance* exclude);
  // Is any instance other than `exclude` (of any kind) within r pixels of the
  // box of `self`?
  bool anything_within(const Instance& self, double r);

  // Would `self` standing at (px, py) touch no solid instance but itself?
  bool place_free(const Instance& self, double px, double py);
  // Gap between two instances' boxes (0 when they overlap).
  static double distance(const Instance& a, const Instance& b);
  // The smallest such gap from `from` to any instance of `kind`; infinity
  // when there is none.
  double nearest_gap(KindId kind, const Instance& from) const;
  // One step of `step` pixels towards (gx, gy) around solid obstacles; sets
  // the motion direction to the way it went. Says whether it reached the
  // goal, moved, or only turned on the spot because every way was blocked.
  enum class Step { kArrived, kMoved, kBlocked };
  Step step_towards(Instance& self, double gx, double gy, double step);

  // --- presses of the first finger ---
  // A press belongs to one instance: of the instances under the finger that
  // take presses (Instance::takes_presses) and want this one
  // (Instance::wants_press), the one drawn in front of the others. It alone
  // gets the event; what lies beneath it gets none, so one tap never works
  // two controls. The release that ends the press is that instance's too,
  // and reaches it only while the finger is still over it: a drag begun
  // elsewhere and lifted over a control never works the control, and when
  // the taker went in its own press, nothing beneath it answers the release.
  Instance* press_taker_at(double px, double py);
  // The instance drawn in front among those that take presses, want one now
  // and overlap `self`; null when none does.
  Instance* press_taker_over(const Instance& self);
  // The kind of the instance that took the first finger's press in this
  // frame, known also when that instance went in its own press; kNoKind in a
  // frame without a press, or when it landed on nothing that takes presses.
  KindId press_taken_by() const { return press_taken_by_; }

  // --- bookkeeping used by Instance ---
  void mark_spatial_dirty(Instance& inst);
  // A timer of inst just armed: it runs out timer_ticks() + its count.
  void start_timer(Instance& inst, int timer);
  // inst has runs pending that no countdown has picked up yet.
  void hold_timer_runs(Instance& inst);
  // Countdown passes so far; wraps, and only differences of it are read.
  std::uint32_t timer_ticks() const { return timer_ticks_; }
  void listening(Instance& inst);  // it now takes collision events
  size_t instance_count() const;   // live instances, active or not
  // Entries the bookkeeping has room for, free room included: what a long
  // game must not make grow.
  struct Footprint {
    size_t timer_entries = 0;  // of the timer wheel
    size_t grid_entries = 0;   // of the spatial grid's cells
  };
  Footprint footprint() const;
  // Every live instance, active or not, in creation order.
  std::vector<Instance*> instances() const;

 private:
  struct Hit;
  void flush_spatial();
  void add_to_lists(Instance& inst);
  void remove_from_lists(Instance& inst);
  void register_instance(Instance& inst);
  void apply_defaults(Instance& inst, const KindInfo& info);
  // The grid layer that answers place queries for a kind, made on first need.
  int kind_layer(KindId kind, const std::vector<Instance*>& members);
  template <class Test>
  Instance* first_hit(KindId kind, const Box& broad, const Instance* exclude, Test&& test);
  template <class Test>
  void all_hits(KindId kind, const Box& broad, const Instance* exclude, Test&& test,
                std::vector<Instance*>& out);
  KindList& list_mut(KindId kind);
  void run_timers();
  void collect_due_timers();
  // Deactivation keeps each armed timer's count; activation counts on from it.
  void freeze_timers(Instance& inst);
  void thaw_timers(Instance& inst);
  void run_presses();
  template <class Test>
  Instance* front_press_taker(const Box& broad, Test&& hit);
  void run_motion();
  void run_collisions();
  void sweep();
  void draw_frame();
  void switch_room();
  void update_view();
  void clamp_view();

  // Creation order. The dead are freed at the end of the frame but leave
  // their slot empty (null): closing the gaps moves every later instance, so
  // it waits until a quarter of the slots are empty.
  std::vector<std::unique_ptr<Instance>> instances_;
  // Per slot, the events its instance takes (none while dead, inactive or
  // empty), so the passes skip instances without touching them.
  std::vector<std::uint8_t> runs_;
  std::vector<std::unique_ptr<Instance>> graveyard_;  // old objects of changed kinds
  std::vector<size_t> dead_slots_;                    // destroyed since the last sweep
  size_t empty_slots_ = 0;
  void close_gaps();
  friend class Instance;
  void note_mover(Instance& inst) { movers_.push_back(&inst); }
  // Instances that moved since the motion pass last found them still; the
  // pass visits these only (thousands of stains and bodies lie still).
  std::vector<Instance*> movers_;
  // Asks for the instance in slot i ahead of a pass, or of a pass of an
  // event only if it takes that event.
  void prefetch_slot(size_t i) const {
    if (i < instances_.size()) prefetch_instance(instances_[i].get());
  }
  // An event may read anything: the first two lines.
  void prefetch_slot(size_t i, std::uint8_t event) const {
    if (i < instances_.size() && (runs_[i] & event)) prefetch_instance(instances_[i].get(), 2);
  }
  std::vector<KindList> lists_;       // per kind, incl. descendants
  std::vector<KindId> marked_lists_;  // lists with entries marked removed since the last sweep
  std::unordered_map<Id, Instance*> by_id_;
  std::vector<Instance*> dirty_;
  // The armed timers by due tick, in a wheel of buckets each visited on every
  // kWheelSize-th tick. A timer rewritten since leaves its entry behind, known
  // as stale because the timer no longer runs out on that tick.
  struct TimerEntry {
    std::uint32_t due;
    int timer;
    Id id;
  };
  static constexpr std::uint32_t kWheelSize = 1024;
  static constexpr size_t kBucketRoom = 16;  // the least a bucket keeps room for
  std::array<std::vector<TimerEntry>, kWheelSize> timer_wheel_;
  std::uint32_t timer_ticks_ = 0;
  std::vector<Id> held_runs_;      // inactive instances with runs left pending
  std::vector<size_t> due_slots_;  // of instances with a timer to run this frame
  SpatialGrid grid_;
  Id next_id_ = 100000;
  long frame_ = 0;
  RoomId room_ = kNoRoom, pending_room_ = kNoRoom;
  double room_w_ = kViewWidth, room_h_ = kViewHeight;
  KindId view_follow_ = kNoKind;
  KindId press_taken_by_ = kNoKind;
  Id press_owner_ = noone;  // the instance whose press the first finger holds
  View view_;
  bool ended_ = false, end_pending_ = false;
  bool drawing_ = true;
  std::string end_reason_;

  Random random_;
  Input input_;
  Audio audio_;
  Effects effects_;
  Journal journal_;
  DataDir files_;
  SilentPlatform silent_;
  Platform* platform_ = &silent_;
  std::unique_ptr<HttpClient> http_;
  bool http_wait_ = false;
  std::unique_ptr<Reflectable> globals_;
  DisplayList display_;
  Draw draw_{display_};
  std::vector<Instance*> draw_order_;
  std::vector<Instance*> gui_order_;  // draw_order_'s instances with a screen layer
  DepthOrder depth_order_;
  std::vector<int> draw_depths_;  // of draw_order_, read while collecting it
};

}  // namespace eng
