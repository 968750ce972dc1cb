/*
 * Turns a display list into an RGBA image in software. rasterise fills a shared buffer with the
 * background, lets GroundCache copy in the visible part of the ground, runs the remaining commands
 * through a Painter in list order, and converts the result to bytes. Sprite commands are placed by
 * place_sprite and take their pictures from SpriteCache, which paints each one on first request.
 * The caches and the buffer outlive a frame and are shared, so rasterise and sprite_bitmap both
 * work under raster_mutex.
 */
#include "engine/gfx/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/coverage.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/still_sprites.h"
#include "engine/gfx/text.h"

namespace eng {
namespace {

// Painted sprite frames by (sprite, frame, resolution); dropped whole when the
// sprite table changes.
class SpriteCache {
 public:
  // Paints on a miss and stores the result. The generation is compared before the lookup, so a
  // replaced definition is never answered with its old picture. Adding entries does not move the
  // stored bitmaps, but a generation change destroys them all.
  const Bitmap& get(SpriteId id, int frame, int res) {
    if (generation_ != Sprites::generation()) {
      bitmaps_.clear();
      generation_ = Sprites::generation();
    }
    // The resolution takes the low 8 bits, the frame starts at bit 8 and the sprite at bit 32:
    // sprite 5, frame 3, resolution 2 gives 0x500000302. A negative frame would spread its sign
    // over the sprite's bits, so callers wrap it first.
    const std::uint64_t key = (static_cast<std::uint64_t>(id) << 32) |
                              (static_cast<std::uint64_t>(frame) << 8) |
                              static_cast<std::uint64_t>(res);
    auto it = bitmaps_.find(key);
    if (it != bitmaps_.end()) return it->second;
    const SpriteDef& def = Sprites::get(id);
    BitmapCanvas canvas(def.width, def.height, res);
    if (def.paint) def.paint(canvas, frame);
    Bitmap bmp = canvas.take();
    bmp.shrink_to_content();
    return bitmaps_.emplace(key, std::move(bmp)).first->second;
  }

 private:
  int generation_ = -1;
  std::unordered_map<std::uint64_t, Bitmap> bitmaps_;
};

SpriteCache& sprite_cache() {
  static SpriteCache c;
  return c;
}

// One frame at a time: the sprite cache and the frame buffer are shared.
std::mutex& raster_mutex() {
  // The mutex is not recursive: a sprite's paint function runs while it is held and must not call
  // rasterise or sprite_bitmap.
  static std::mutex mu;
  return mu;
}

Pixel colour_pixel(Colour c, double alpha) {
  return premultiplied(colour_red(c), colour_green(c), colour_blue(c), alpha);
}

// A visitor that draws one command at a time into dst_, multiplying view pixels by s_. std::visit
// needs an overload for each alternative of DrawCmd, so a new kind of command has to be added here
// and in GroundHash. still_ may be null, as it is when the ground is painted; sprites then go
// straight to draw_bitmap.
class Painter {
 public:
  Painter(double scale, const PixelView& dst, StillSprites* still = nullptr)
      : s_(scale), dst_(dst), res_(sprite_resolution(scale)), still_(still) {}

  void operator()(const SpriteCmd& c) {
    int frame = 0;
    Affine a;
    if (!place_sprite(c, s_, res_, frame, a)) return;
    const Modulate mod =
        Modulate::from(colour_red(c.blend), colour_green(c.blend), colour_blue(c.blend), c.alpha);
    const Bitmap& bmp = sprite_cache().get(c.sprite, frame, res_);
    if (still_) {
      const std::uint64_t key = (static_cast<std::uint64_t>(c.sprite) << 32) ^
                                (static_cast<std::uint64_t>(frame) << 8) ^
                                static_cast<std::uint64_t>(res_);
      still_->draw(key, bmp, a, mod, dst_);
    } else {
      draw_bitmap(bmp, a, mod, dst_);
    }
  }

  void operator()(const TextRef& c) { draw_text(*c, s_, dst_); }

  // Corners are pixels: a rectangle from (x1, y1) to (x2, y2) covers both.
  void operator()(const RectCmd& c) {
    const Pixel p = colour_pixel(c.colour, c.alpha);
    // The corners may come in either order. Adding 1 to the larger one makes it inclusive: x from
    // 10 to 19 fills 10 up to 20, ten pixels.
    const double l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2) + 1;
    const double t = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2) + 1;
    // An outline at most 2 pixels wide or high has no interior, so it is filled as a solid box.
    if (!c.outline || r - l <= 2 || b - t <= 2) {
      box(l, t, r, b, p);
      return;
    }
    box(l, t, r, t + 1, p);
    box(l, b - 1, r, b, p);
    // The sides leave out the rows that the top and bottom edges have covered; a translucent
    // outline would otherwise blend its corners twice.
    box(l, t + 1, l + 1, b - 1, p);
    box(r - 1, t + 1, r, b - 1, p);
  }

  // Line ends are pixel centres, so a one-pixel line on whole coordinates
  // fills exactly one row or column of pixels.
  void operator()(const LineCmd& c) {
    // Allows for the line's thickness and the half-pixel shift to pixel centres, so a line just
    // off the frame whose edge still shows is not skipped.
    const double pad = c.width + 1;
    if (outside(std::min(c.x1, c.x2) - pad, std::min(c.y1, c.y2) - pad, std::max(c.x1, c.x2) + pad,
                std::max(c.y1, c.y2) + pad)) {
      return;
    }
    const Contour q = thick_line_contour(s_ * (c.x1 + 0.5), s_ * (c.y1 + 0.5), s_ * (c.x2 + 0.5),
                                         s_ * (c.y2 + 0.5), s_ * c.width);
    if (!q.empty()) fill_contours({q}, FillRule::kNonZero, colour_pixel(c.colour, c.alpha), dst_);
  }

  void operator()(const CircleCmd& c) {
    if (outside(c.x - c.r - 1, c.y - c.r - 1, c.x + c.r + 1, c.y + c.r + 1)) return;
    const Pixel p = colour_pixel(c.colour, c.alpha);
    if (c.outline) {
      // The outline is one view pixel thick, centred on the radius: r = 10 covers 9.5 to 10.5.
      fill_ring(s_ * c.x, s_ * c.y, s_ * (c.r - 0.5), s_ * (c.r + 0.5), p, dst_);
    } else {
      fill_ring(s_ * c.x, s_ * c.y, 0, s_ * c.r, p, dst_);
    }
  }

  void operator()(const GlowCmd& c) {
    add_glow(s_ * c.x, s_ * c.y, s_ * c.r, colour_red(c.colour), colour_green(c.colour),
             colour_blue(c.colour), c.alpha, dst_);
  }

 private:
  // Is the box (view pixels) wholly off the frame? Shapes across a whole room
  // cost nothing where the view does not see them.
  bool outside(double l, double t, double r, double b) const {
    return r * s_ < 0 || b * s_ < 0 || l * s_ > dst_.width || t * s_ > dst_.height;
  }
  void box(double l, double t, double r, double b, Pixel p) {
    fill_box(s_ * l, s_ * t, s_ * r, s_ * b, p, dst_);
  }

  double s_;
  PixelView dst_;
  int res_;  // sprite pixels are painted at this many bitmap pixels each
  StillSprites* still_;
};

// Feeds a command's every field to a hash, so the ground can tell a frame
// whose ground is the one it painted.
struct GroundHash {
  std::uint64_t h = 14695981039346656037ULL;
  void add(std::uint64_t v) {
    // Multiplying after each xor makes the result depend on the order of the values, so the same
    // commands in another order count as another ground.
    h ^= v;
    h *= 1099511628211ULL;
  }
  // Hashes the bit pattern, so 0.0 and -0.0 differ although they compare equal; that costs a
  // repaint at worst.
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  // Going through 32 unsigned bits keeps a negative value from filling the upper half: -1 becomes
  // 0xFFFFFFFF.
  void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  void add(bool v) { add(static_cast<std::uint64_t>(v)); }
  void operator()(const SpriteCmd& c) {
    add(c.sprite), add(c.frame), add(c.x), add(c.y), add(c.xscale), add(c.yscale);
    add(c.angle), add(c.blend), add(c.alpha);
  }
  void operator()(const TextRef& ref) {
    const TextCmd& c = *ref;
    for (char ch : c.text) add(static_cast<int>(ch));
    add(c.font), add(c.x), add(c.y), add(static_cast<int>(c.halign));
    add(static_cast<int>(c.valign)), add(c.colour), add(c.alpha), add(c.xscale), add(c.yscale);
    add(c.angle), add(c.sep), add(c.width);
  }
  void operator()(const RectCmd& c) {
    add(c.x1), add(c.y1), add(c.x2), add(c.y2), add(c.colour), add(c.alpha), add(c.outline);
  }
  void operator()(const LineCmd& c) {
    add(c.x1), add(c.y1), add(c.x2), add(c.y2), add(c.width), add(c.colour), add(c.alpha);
  }
  void operator()(const CircleCmd& c) {
    add(c.x), add(c.y), add(c.r), add(c.colour), add(c.alpha), add(c.outline);
  }
  void operator()(const GlowCmd& c) { add(c.x), add(c.y), add(c.r), add(c.colour), add(c.alpha); }
};

// The room's ground painted whole, once, at the frame's scale; each frame
// copies the view's part of it. Rooms too large to keep at this scale draw
// their ground directly.
class GroundCache {
 public:
  void draw(const DisplayList& f, double scale, const PixelView& dst) {
    if (f.ground.empty()) return;
    GroundHash hash;
    // hash is passed as an lvalue, so one object gathers the values of the whole list.
    for (const DrawCmd& c : f.ground) std::visit(hash, c);
    // The view's corner is left out on purpose: scrolling changes only which part is copied, not
    // the painted pixels.
    hash.add(scale), hash.add(f.room_width), hash.add(f.room_height), hash.add(f.background);
    const double w = std::ceil(f.room_width * scale), h = std::ceil(f.room_height * scale);
    // Written as a negation so that a NaN size also takes the direct path. A room of 4096 x 4096
    // at scale 1 just fits the limit; at scale 2 it does not.
    if (!(w > 0 && h > 0 && w * h <= kMaxPixels)) {
      Painter painter(scale, dst);
      // Ground commands are in room pixels while Painter expects view pixels, so each is moved by
      // the view's corner.
      for (const DrawCmd& c : f.ground) std::visit(painter, shifted(c, -f.view_x, -f.view_y));
      return;
    }
    if (hash.h != key_ || pixels_.empty()) {
      key_ = hash.h;
      width_ = static_cast<int>(w), height_ = static_cast<int>(h);
      // Starts from the opaque background, because the copy below replaces the frame's pixels
      // instead of blending with them.
      pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                     pack_pixel(colour_red(f.background), colour_green(f.background),
                                colour_blue(f.background), 255));
      Painter painter(scale, PixelView{pixels_.data(), width_, height_, width_});
      for (const DrawCmd& c : f.ground) std::visit(painter, c);
    }
    // The corner is rounded to whole output pixels, so that rows can be copied without resampling.
    const long ox = std::lround(f.view_x * scale), oy = std::lround(f.view_y * scale);
    // Clips the copy to both the room and the frame. With ox = -10 it starts at column 10; with a
    // ground 1000 wide, ox = 300 and a frame of 784 it ends at column 700. What lies outside the
    // room keeps the frame's background.
    const long x0 = std::max(0L, -ox), x1 = std::min<long>(dst.width, width_ - ox);
    if (x1 <= x0) return;
    for (long y = std::max(0L, -oy); y < dst.height && y + oy < height_; ++y) {
      std::memcpy(dst.row(static_cast<int>(y)) + x0, pixels_.data() + (y + oy) * width_ + ox + x0,
                  static_cast<size_t>(x1 - x0) * sizeof(Pixel));
    }
  }

 private:
  static constexpr double kMaxPixels = 16.0 * 1024 * 1024;
  std::uint64_t key_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace

int sprite_resolution(double scale) {
  // Rounds up, so that sprites are painted at least as fine as they are shown, within 1 to 8: 1.5
  // gives 2 and 20 gives 8. The small subtraction keeps a scale a hair above 2 from becoming 3.
  return std::clamp(static_cast<int>(std::ceil(scale - 1e-9)), 1, 8);
}

const Bitmap& sprite_bitmap(SpriteId id, int frame, int res) {
  static const Bitmap none;
  // An unknown id is answered before the cache is reached, since Sprites::get would throw for it.
  if (id < 0 || id >= Sprites::count()) return none;
  std::lock_guard lock(raster_mutex());
  return sprite_cache().get(id, frame, res);
}

bool place_sprite(const SpriteCmd& c, double scale, int res, int& frame, Affine& a) {
  if (c.sprite < 0 || c.sprite >= Sprites::count() || c.alpha <= 0) return false;
  const SpriteDef& def = Sprites::get(c.sprite);
  // % keeps the sign, so with 4 frames -1 stays -1 and the next line turns it into 3.
  frame = c.frame % def.frames;
  if (frame < 0) frame += def.frames;
  const double rad = degtorad(c.angle);
  const double cs = std::cos(rad), sn = std::sin(rad);
  // Sprite space to view space: scale, then turn counter-clockwise on screen.
  const double m00 = cs * c.xscale, m01 = sn * c.yscale;
  // y grows downwards, hence the minus: at 90 degrees the sprite's right-hand direction (1, 0)
  // becomes (0, -1), which is up on screen.
  const double m10 = -sn * c.xscale, m11 = cs * c.yscale;
  // A bitmap holds res pixels per sprite pixel, so the division undoes that: scale 1.5 with res 2
  // steps 0.75 output pixels per bitmap pixel.
  a.a = scale * m00 / res, a.b = scale * m01 / res;
  a.c = scale * m10 / res, a.d = scale * m11 / res;
  // Chosen so that the sprite's origin lands on (x, y): unrotated at scale 2 with x = 100 and
  // xorig = 16, tx is 168, and the origin 32 pixels further on is at 200.
  a.tx = scale * (c.x - m00 * def.xorig - m01 * def.yorig);
  a.ty = scale * (c.y - m10 * def.xorig - m11 * def.yorig);
  return true;
}

void rasterise(const DisplayList& frame, double scale, Image& out) {
  // The negated test catches NaN as well as zero and negative scales.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  scale = std::min(scale, 16.0);
  const int w = std::max(1, static_cast<int>(std::lround(kViewWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(kViewHeight * scale)));
  std::lock_guard lock(raster_mutex());
  // Static, so its memory is reused from frame to frame; the lock above has to be held while it is
  // in use.
  static std::vector<Pixel> buffer;
  buffer.assign(static_cast<size_t>(w) * static_cast<size_t>(h),
                pack_pixel(colour_red(frame.background), colour_green(frame.background),
                           colour_blue(frame.background), 255));
  const PixelView view{buffer.data(), w, h, w};
  trim_text_cache();
  static GroundCache ground;
  // Has to come before the other commands, as its row copies would overwrite them.
  ground.draw(frame, scale, view);
  // Still sprites are kept for frames of one size; a shot at another scale
  // between two window frames starts afresh.
  static StillSprites still;
  static double still_scale = 0;
  static int still_generation = -1;
  // still_scale starts at 0, which no accepted scale equals, so the first frame enters here too. A
  // new sprite generation also resets it, because its keys do not tell an old picture from its
  // replacement.
  if (still_scale != scale || still_generation != Sprites::generation()) {
    still = StillSprites();
    still_scale = scale;
    still_generation = Sprites::generation();
  }
  Painter painter(scale, view, &still);
  for (const DrawCmd& cmd : frame.cmds) std::visit(painter, cmd);
  still.next_frame();

  out.width = w;
  out.height = h;
  out.rgba.resize(buffer.size() * 4);
  std::uint8_t* o = out.rgba.data();
  if constexpr (std::endian::native == std::endian::little) {
    // 0xAABBGGRR in memory is already R, G, B, A.
    for (size_t i = 0; i < buffer.size(); ++i) {
      // Sets the alpha byte to 255, so the image is opaque whatever blending left there.
      const Pixel p = buffer[i] | 0xFF000000u;
      std::memcpy(o + 4 * i, &p, 4);
    }
  } else {
    for (const Pixel p : buffer) {
      o[0] = static_cast<std::uint8_t>(pixel_r(p));
      o[1] = static_cast<std::uint8_t>(pixel_g(p));
      o[2] = static_cast<std::uint8_t>(pixel_b(p));
      o[3] = 255;
      o += 4;
    }
  }
}

}  // namespace eng
