/*
 * Keeps an instance's derived state in step with what is written to it, and tells its world what
 * it must know. Motion setters update both the polar and the per-axis form and report an instance
 * that starts to move; sprite, mask and tracked-member changes drop the kept box and mark the
 * instance for the grid through spatial_dirty. Timer writes end in set_timer, which leaves the
 * counting to the world. The setters check world_ first, so an instance can be set up before it
 * joins one.
 */
#include "engine/core/instance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/sprites.h"

namespace eng {

// Each tracked member finds its instance by its offset, which must be where
// it really lies. offsetof on a class with virtual functions is an extension
// every compiler we build with supports.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Instance, x) == 24);
// Each number repeats the Offset argument in the class, so a member added or resized ahead of
// these means changing both.
static_assert(offsetof(Instance, y) == 32);
static_assert(offsetof(Instance, image_xscale) == 80);
static_assert(offsetof(Instance, image_yscale) == 88);
static_assert(offsetof(Instance, image_angle) == 96);
static_assert(offsetof(Instance, friction) == 128, "the third line starts with the motion");
static_assert(offsetof(Instance, solid) == 152);
#pragma GCC diagnostic pop

namespace {

// cos/sin that are exact on the four axes, so a soldier walking straight up
// does not drift sideways by rounding.
void unit(double dir, double& c, double& s) {
  // Wrapped first so that -90 and 450 also reach the exact cases.
  const double d = wrap_angle(dir);
  if (d == 0) {
    c = 1, s = 0;
  } else if (d == 90) {
    c = 0, s = 1;
  } else if (d == 180) {
    c = -1, s = 0;
  } else if (d == 270) {
    c = 0, s = -1;
  } else {
    c = std::cos(degtorad(d)), s = std::sin(degtorad(d));
  }
}

// Outlives every call, so the name getters can return a reference to it when there is no name.
const std::string kNoName;

}  // namespace

Instance::Instance() {
  // From here on a write to a timer goes through this instance's set_timer; one without an owner
  // just stores its value.
  for (size_t k = 0; k < alarm.size(); ++k) {
    alarm[k].owner_ = this;
    alarm[k].index_ = static_cast<std::uint8_t>(k);
  }
}
Instance::~Instance() = default;

const std::string& Instance::kind_name() const {
  return kind_ == kNoKind ? kNoName : Kinds::get(kind_).name;
}

void Instance::set_speed(double s) {
  speed_ = s;
  // The unit vector is worked out again only for a new direction. unit_dir_ starts at -1, which no
  // wrapped angle equals, so the first call computes it.
  if (direction_ != unit_dir_) {
    unit(direction_, unit_c_, unit_s_);
    unit_dir_ = direction_;
  }
  hspeed_ = s * unit_c_;
  // Negated because y grows downward: speed 2 at direction 90 gives hspeed 0 and vspeed -2.
  vspeed_ = -s * unit_s_;
  note_motion();
}

void Instance::set_direction(double d) {
  direction_ = wrap_angle(d);
  set_speed(speed_);
}

void Instance::motion_set(double dir, double spd) {
  direction_ = wrap_angle(dir);
  set_speed(spd);
}

void Instance::set_hspeed(double h) {
  hspeed_ = h;
  speed_ = std::hypot(hspeed_, vspeed_);
  // At a standstill there is no direction to derive, so the last one is kept for a later
  // set_speed.
  if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
  note_motion();
}

void Instance::set_vspeed(double v) {
  vspeed_ = v;
  speed_ = std::hypot(hspeed_, vspeed_);
  if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
  note_motion();
}

void Instance::joined_movers() {
  if (!world_) return;  // made outside a world: the world looks when it takes it in
  in_movers_ = true;
  world_->note_mover(*this);
}

void Instance::set_sprite(SpriteId s) {
  if (s == sprite_) return;
  sprite_ = s;
  refresh_sprite_defs();
  spatial_dirty();
}

void Instance::set_sprite(std::string_view name) { set_sprite(Sprites::require(name)); }

void Instance::set_mask(SpriteId s) {
  if (s == mask_) return;
  mask_ = s;
  refresh_sprite_defs();
  spatial_dirty();
}

// The table's entries keep their addresses (a new definition under an old
// name is written over the old entry), so these stay valid.
void Instance::refresh_sprite_defs() {
  sprite_def_ = sprite_ == kNoSprite ? nullptr : &Sprites::get(sprite_);
  const SpriteId m = mask_ != kNoSprite ? mask_ : sprite_;
  mask_def_ = m == kNoSprite ? nullptr : &Sprites::get(m);
  box_ok_ = false;
}

int Instance::image_number() const { return sprite_def_ ? sprite_def_->frames : 0; }

const std::string& Instance::sprite_name() const {
  return sprite_def_ ? sprite_def_->name : kNoName;
}

bool Instance::has_mask() const { return mask_def_ && mask_def_->mask.shape != Mask::Shape::kNone; }

Box Instance::bbox() const {
  // box_ok_ covers changes to this instance; the generation number catches changes to the sprite
  // table, which leave box_ok_ set.
  if (!box_ok_ || box_generation_ != Sprites::generation()) {
    box_ = bbox_at(x, y);
    box_ok_ = true;
    box_generation_ = Sprites::generation();
  }
  return box_;
}

Box Instance::bbox_at(double px, double py) const {
  // A box of no size at the point: empty() is true for it and it contains nothing.
  if (!mask_def_) return Box{px, py, px, py};
  const SpriteDef& def = *mask_def_;
  const Mask& mask = def.mask;
  const double sx = image_xscale, sy = image_yscale;
  if (mask.shape == Mask::Shape::kNone) return Box{px, py, px, py};
  if (mask.shape == Mask::Shape::kCircle) {
    const double cx = (mask.cx - def.xorig) * sx, cy = (mask.cy - def.yorig) * sy;
    // The larger scale is used for both axes, so an unevenly scaled circle stays a circle.
    const double r = mask.radius * std::max(std::abs(sx), std::abs(sy));
    return Box{px + cx - r, py + cy - r, px + cx + r, py + cy + r};
  }
  double l = (mask.left - def.xorig) * sx, r = (mask.right - def.xorig) * sx;
  double t = (mask.top - def.yorig) * sy, b = (mask.bottom - def.yorig) * sy;
  // A negative scale mirrors the box: mask 2 to 10 with origin 4 and scale -1 gives 2 and -6,
  // swapped to -6 and 2.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  // The result is the upright box around the turned corners, so it can be larger than the mask
  // itself.
  if (mask.rotates && image_angle != 0.0) {
    double c, s;
    unit(image_angle, c, s);
    const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
    double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
    for (int i = 0; i < 4; ++i) {
      // Counter-clockwise on screen with y down.
      const double rx = xs[i] * c + ys[i] * s, ry = -xs[i] * s + ys[i] * c;
      minx = std::min(minx, rx), maxx = std::max(maxx, rx);
      miny = std::min(miny, ry), maxy = std::max(maxy, ry);
    }
    l = minx, r = maxx, t = miny, b = maxy;
  }
  return Box{px + l, py + t, px + r, py + b};
}

void Instance::on_draw(Draw& d) { draw_self(d); }

void Instance::draw_self(Draw& d) {
  if (!sprite_def_) return;  // no sprite
  d.sprite_ext(sprite_, sprite_def_->frames, image_index, x, y, image_xscale, image_yscale,
               image_angle, image_blend, image_alpha);
}

void Instance::destroy(bool run_event) { world_->destroy(*this, run_event); }

void Instance::listen_collision(KindId k) {
  collision_kinds_.push_back(k);
  events_ |= kCollisionEvent;
  if (world_) world_->listening(*this);
}

void Instance::copy_common_state(const Instance& f) {
  x = f.x.get();
  y = f.y.get();
  xstart = f.xstart, ystart = f.ystart, xprevious = f.xprevious, yprevious = f.yprevious;
  friction = f.friction;
  image_xscale = f.image_xscale.get();
  image_yscale = f.image_yscale.get();
  image_angle = f.image_angle.get();
  image_index = f.image_index, image_speed = f.image_speed;
  image_blend = f.image_blend, image_alpha = f.image_alpha;
  // Copied timer by timer through Timer's operator=, so each keeps its own owner and index and is
  // armed again on this instance.
  alarm = f.alarm;
  speed_ = f.speed_, direction_ = f.direction_, hspeed_ = f.hspeed_, vspeed_ = f.vspeed_;
  note_motion();
}

int Timer::frames_left() const {
  // The unsigned difference stays right when the tick counter wraps: due at 5 with the counter at
  // 4294967290 leaves 11.
  return static_cast<int>(due_tick() - owner_->world_->timer_ticks());
}

Timer& Timer::operator=(const Timer& o) {
  // Reads the frames left, not the raw due tick, and before anything is written, so assigning a
  // timer to itself works too.
  const int v = o;
  const bool due = o.due_;
  if (owner_) {
    owner_->set_timer(index_, v, due);
  } else {
    v_ = v, counting_ = false, due_ = due;
  }
  return *this;
}

// A timer written on a live, active instance in a world starts counting at
// once; elsewhere it keeps its count until the instance is activated.
void Instance::set_timer(int index, int v, bool due) {
  Timer& t = alarm[static_cast<size_t>(index)];
  t.v_ = v;
  // With counting_ off, v_ reads as a plain count. This must be settled before start_timer is
  // called below.
  t.counting_ = false;
  t.due_ = due;
  const unsigned bit = 1u << index;
  armed_ = static_cast<std::uint16_t>(v > 0 ? armed_ | bit : armed_ & ~bit);
  due_mask_ = static_cast<std::uint16_t>(due ? due_mask_ | bit : due_mask_ & ~bit);
  if (!world_ || !alive_) return;
  if (v > 0 && active_) world_->start_timer(*this, index);
  if (due) world_->hold_timer_runs(*this);
}

void Instance::spatial_dirty() {
  box_ok_ = false;
  // An instance already marked is not reported again, so several writes in a row cost one call.
  // The box is dropped even outside a world, since bbox() works there as well.
  if (world_ && alive_ && active_ && !grid_dirty_) world_->mark_spatial_dirty(*this);
}

}  // namespace eng
