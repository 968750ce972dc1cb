#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/core/instance_pool.h"
#include "engine/core/types.h"

namespace eng {

class World;
class Instance;
struct SpriteDef;
class Draw;
struct HttpReply;

// A coordinate, scale or angle (a double), or solidity (a bool), that the
// spatial index must hear about when it changes. Reads and writes look like
// the plain value. It holds nothing but the value: it finds its instance from
// its own place in it, `Offset` bytes in (checked where the instance is
// defined), so the position and the scales cost no more room in the
// instance's first cache lines than plain doubles.
template <class T, std::ptrdiff_t Offset>
class Tracked {
 public:
  explicit Tracked(T v = T{}) : v_(v) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& o) { return *this = o.v_; }
  operator T() const { return v_; }
  T get() const { return v_; }
  inline Tracked& operator=(T v);
  Tracked& operator+=(T d) { return *this = v_ + d; }
  Tracked& operator-=(T d) { return *this = v_ - d; }
  Tracked& operator*=(T d) { return *this = v_ * d; }
  Tracked& operator/=(T d) { return *this = v_ / d; }

 private:
  Instance* owner() { return reinterpret_cast<Instance*>(reinterpret_cast<char*>(this) - Offset); }
  T v_;
};

// One countdown timer: -1 idle, N > 0 runs N frames from now, 0 while a run
// is pending. Writing it (re-arming or stopping) cancels a pending run.
// A running timer keeps the world tick it runs out on, not a count, so the
// countdown touches it only on that tick. While its instance is inactive or
// outside a world it keeps the count itself, frozen.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = default;
  operator int() const { return counting_ ? frames_left() : v_; }
  inline Timer& operator=(int v);
  // Copies the count and a pending run (a kind change keeps both).
  Timer& operator=(const Timer& o);
  // Neither counting nor about to run: a timer that ran out this frame reads
  // 0 until its run, and is not idle before it.
  bool idle() const { return static_cast<int>(*this) < 0; }
  // Lighting what is already lit: arms it only when idle, so one that is
  // counting, or due to run this frame, is never put off by it.
  void arm_if_idle(int frames) {
    if (idle()) *this = frames;
  }

 private:
  friend class World;
  friend class Instance;
  int frames_left() const;
  // The tick it runs out on, as the world's tick counter wraps: a difference
  // of ticks is exact for every count an int holds.
  std::uint32_t due_tick() const { return static_cast<std::uint32_t>(v_); }
  std::int32_t v_ = -1;  // the count, or the due tick while counting
  bool counting_ = false;
  bool due_ = false;
  std::uint8_t index_ = 0;  // which of its instance's timers
  Instance* owner_ = nullptr;
};

// What a kind starts with; changing an instance's kind applies these again.
struct KindDefaults {
  std::string sprite;  // "" for none
  std::string mask;    // "" to use the sprite
  int depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;
  // A press on it is its own although it has no press events: a control that
  // reads the fingers another way, or a screen that catches every tap on it.
  // A kind with press or release events takes presses anyway.
  bool takes_presses = false;
};

// The base of every object kind. Events are virtual functions with empty
// defaults; the world calls them in the frame order of world.h.
class Instance {
 public:
  Instance();
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  // Every kind is made in the instance pool (instance_pool.h).
  static void* operator new(std::size_t size) { return InstancePool::allocate(size); }
  static void operator delete(void* p, std::size_t size) { InstancePool::release(p, size); }

  // --- identity ---
  Id id() const { return id_; }
  KindId kind() const { return kind_; }
  const std::string& kind_name() const;
  inline bool is(KindId k) const;  // defined with the kind table (kinds.h)
  // Presses of the first finger on it are its own (world.h, presses).
  inline bool takes_presses() const;
  template <class T>
  bool is() const;
  bool alive() const { return alive_; }
  bool active() const { return active_; }
  World& world() const { return *world_; }

  // --- state ---
  // Members are laid out by how often the frame's passes read them, a 64-byte
  // cache line each: first what every pass tests, the sprite entry, the
  // position and what the animation pass needs; then the rest of what
  // drawing and fading read. Walking thousands of instances then touches one
  // line of each, two to draw: the instance pool starts every instance on a
  // line of its own. The offsets of the tracked members are checked in
  // instance.cpp.
 private:
  bool alive_ = true;
  bool active_ = true;
  std::uint8_t events_ = 0xFF;  // the kind's EventBit overrides

 public:
  bool visible = true;
  int depth = 0;

 private:
  const SpriteDef* sprite_def_ = nullptr;

 public:
  Tracked<double, 24> x;
  Tracked<double, 32> y;
  double xprevious = 0, yprevious = 0;
  double image_speed = 1;  // frames per game frame
  // Second line.
  double image_index = 0;  // the frame, a real
  double image_alpha = 1;
  Tracked<double, 80> image_xscale{1.0};
  Tracked<double, 88> image_yscale{1.0};
  Tracked<double, 96> image_angle{0.0};

 private:
  SpriteId sprite_ = kNoSprite;

 public:
  Colour image_blend = c_white;

 private:
  double hspeed_ = 0, vspeed_ = 0;
  // Third line: motion, read only for what moves.

 public:
  double friction = 0;

 private:
  double speed_ = 0, direction_ = 0;

 public:
  Tracked<bool, 152> solid;

 private:
  // The rest.
  KindId kind_ = kNoKind;
  World* world_ = nullptr;
  Id id_ = noone;
  const SpriteDef* mask_def_ = nullptr;
  // A bit per timer: armed (above 0, counting or frozen), and with a run
  // pending.
  std::uint16_t armed_ = 0, due_mask_ = 0;
  size_t slot_ = 0;  // index in the world's creation-order list
  mutable Box box_;
  mutable bool box_ok_ = false;
  mutable int box_generation_ = -1;

 public:
  bool persistent = false;
  double xstart = 0, ystart = 0;
  std::array<Timer, kTimerCount> alarm{};

  // --- motion: speed/direction and hspeed/vspeed kept in step ---
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void motion_set(double dir, double spd);
  void move_to(double nx, double ny) { x = nx, y = ny; }

  // --- sprite and mask ---
  SpriteId sprite_index() const { return sprite_; }
  SpriteId mask_index() const { return mask_; }
  void set_sprite(SpriteId s);
  void set_sprite(std::string_view name);
  void set_mask(SpriteId s);  // kNoSprite: use the sprite
  int image_number() const;   // frame count of the sprite, 0 without one
  const std::string& sprite_name() const;

  // Collision box at the current place, or as if standing at (px, py). The
  // box at the current place is kept until the place, scale, angle, sprite or
  // mask changes.
  Box bbox() const;
  Box bbox_at(double px, double py) const;
  bool has_mask() const;
  // The sprite table's entry for the mask (the sprite's when there is no
  // mask of its own); null without either.
  const SpriteDef* mask_def() const { return mask_def_; }

  // --- events ---
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*timer*/) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_draw(Draw& d);  // default: draw_self
  virtual void on_draw_gui(Draw&) {}
  virtual void on_press() {}  // first finger went down on this instance
  // The first finger came up on this instance, ending a press it took.
  virtual void on_release() {}
  // Whether a press here now is its own. One that declines (a placed item
  // that answers only while the soldier stands on it) lets the press go on
  // as if it were not there: to what lies beneath, or to open ground.
  virtual bool wants_press() const { return true; }
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_outside_room() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_async_http(const HttpReply&) {}

  // The fields the rules name for this kind; derived kinds call their base first.
  virtual void fields(FieldVisitor&) {}

  void draw_self(Draw& d);

  // --- conveniences that act as this instance ---
  void destroy(bool run_event = true);
  // Collision events for kind k: on_collision runs for every overlapping instance.
  void listen_collision(KindId k);
  template <class T>
  void listen_collision();
  const std::vector<KindId>& collision_kinds() const { return collision_kinds_; }

  // Copies the state every kind shares (position, motion, drawing, timers).
  void copy_common_state(const Instance& from);

 private:
  friend class World;
  template <class, std::ptrdiff_t>
  friend class Tracked;
  friend class Timer;
  friend class SpatialGrid;
  void spatial_dirty();
  void refresh_sprite_defs();
  // Tells the world once it moves, so the motion pass visits only movers.
  bool moving() const { return speed_ != 0 || hspeed_ != 0 || vspeed_ != 0; }
  void note_motion() {
    if (!in_movers_ && moving()) joined_movers();
  }
  void joined_movers();
  void set_timer(int index, int v, bool due);

  // The unit vector of the last direction a speed was split along: friction
  // and steering set speeds along an unchanged direction every frame.
  double unit_dir_ = -1, unit_c_ = 1, unit_s_ = 0;
  SpriteId mask_ = kNoSprite;
  std::vector<KindId> collision_kinds_;
  // Spatial index bookkeeping.
  bool in_movers_ = false;  // in the world's list of instances that may move
  bool grid_dirty_ = false;
  bool in_grid_ = false;
  bool grid_big_ = false;
  bool grid_solid_ = false;  // solid when binned: in the solid layer
  int grid_c0_ = 0, grid_r0_ = 0, grid_c1_ = -1, grid_r1_ = -1;
  unsigned query_stamp_ = 0;
};

inline Timer& Timer::operator=(int v) {
  if (owner_) {
    owner_->set_timer(index_, v, false);
  } else {
    v_ = v, counting_ = false, due_ = false;
  }
  return *this;
}

template <class T, std::ptrdiff_t Offset>
inline Tracked<T, Offset>& Tracked<T, Offset>::operator=(T v) {
  if (v != v_) {
    v_ = v;
    owner()->spatial_dirty();
  }
  return *this;
}

// The passes over thousands of instances wait on memory more than they
// compute: they ask for an instance a few places ahead of the one at hand,
// so that it is in the cache by the time they reach it. Its first cache line
// holds what the passes read, the second the rest of what drawing needs.
constexpr size_t kPrefetchAhead = 8;
inline void prefetch_instance(const Instance* in, int lines = 1) {
  if (!in) return;
  for (int l = 0; l < lines; ++l) __builtin_prefetch(reinterpret_cast<const char*>(in) + 64 * l);
}
// For a pass over `order` at place i.
inline void prefetch_ahead(const std::vector<Instance*>& order, size_t i, int lines = 1) {
  if (i + kPrefetchAhead < order.size()) prefetch_instance(order[i + kPrefetchAhead], lines);
}

}  // namespace eng
