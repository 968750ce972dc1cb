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
#include "engine/gfx/text.h"

namespace eng {
namespace {

// Painted sprite frames by (sprite, frame, resolution); dropped whole when the
// sprite table changes.
class SpriteCache {
 public:
  const Bitmap& get(SpriteId id, int frame, int res) {
    if (generation_ != Sprites::generation()) {
      bitmaps_.clear();
      generation_ = Sprites::generation();
    }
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
  static std::mutex mu;
  return mu;
}

Pixel colour_pixel(Colour c, double alpha) {
  return premultiplied(colour_red(c), colour_green(c), colour_blue(c), alpha);
}

class Painter {
 public:
  Painter(double scale, const PixelView& dst)
      : s_(scale), dst_(dst), res_(sprite_resolution(scale)) {}

  void operator()(const SpriteCmd& c) {
    int frame = 0;
    Affine a;
    if (!place_sprite(c, s_, res_, frame, a)) return;
    draw_bitmap(
        sprite_cache().get(c.sprite, frame, res_), a,
        Modulate::from(colour_red(c.blend), colour_green(c.blend), colour_blue(c.blend), c.alpha),
        dst_);
  }

  void operator()(const TextCmd& c) { draw_text(c, s_, dst_); }

  // Corners are pixels: a rectangle from (x1, y1) to (x2, y2) covers both.
  void operator()(const RectCmd& c) {
    const Pixel p = colour_pixel(c.colour, c.alpha);
    const double l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2) + 1;
    const double t = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2) + 1;
    if (!c.outline || r - l <= 2 || b - t <= 2) {
      box(l, t, r, b, p);
      return;
    }
    box(l, t, r, t + 1, p);
    box(l, b - 1, r, b, p);
    box(l, t + 1, l + 1, b - 1, p);
    box(r - 1, t + 1, r, b - 1, p);
  }

  // Line ends are pixel centres, so a one-pixel line on whole coordinates
  // fills exactly one row or column of pixels.
  void operator()(const LineCmd& c) {
    const Contour q = thick_line_contour(s_ * (c.x1 + 0.5), s_ * (c.y1 + 0.5), s_ * (c.x2 + 0.5),
                                         s_ * (c.y2 + 0.5), s_ * c.width);
    if (!q.empty()) fill_contours({q}, FillRule::kNonZero, colour_pixel(c.colour, c.alpha), dst_);
  }

  void operator()(const CircleCmd& c) {
    const Pixel p = colour_pixel(c.colour, c.alpha);
    if (c.outline) {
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
  void box(double l, double t, double r, double b, Pixel p) {
    fill_box(s_ * l, s_ * t, s_ * r, s_ * b, p, dst_);
  }

  double s_;
  PixelView dst_;
  int res_;  // sprite pixels are painted at this many bitmap pixels each
};

}  // namespace

int sprite_resolution(double scale) {
  return std::clamp(static_cast<int>(std::ceil(scale - 1e-9)), 1, 8);
}

const Bitmap& sprite_bitmap(SpriteId id, int frame, int res) {
  static const Bitmap none;
  if (id < 0 || id >= Sprites::count()) return none;
  std::lock_guard lock(raster_mutex());
  return sprite_cache().get(id, frame, res);
}

bool place_sprite(const SpriteCmd& c, double scale, int res, int& frame, Affine& a) {
  if (c.sprite < 0 || c.sprite >= Sprites::count() || c.alpha <= 0) return false;
  const SpriteDef& def = Sprites::get(c.sprite);
  frame = c.frame % def.frames;
  if (frame < 0) frame += def.frames;
  const double rad = degtorad(c.angle);
  const double cs = std::cos(rad), sn = std::sin(rad);
  // Sprite space to view space: scale, then turn counter-clockwise on screen.
  const double m00 = cs * c.xscale, m01 = sn * c.yscale;
  const double m10 = -sn * c.xscale, m11 = cs * c.yscale;
  a.a = scale * m00 / res, a.b = scale * m01 / res;
  a.c = scale * m10 / res, a.d = scale * m11 / res;
  a.tx = scale * (c.x - m00 * def.xorig - m01 * def.yorig);
  a.ty = scale * (c.y - m10 * def.xorig - m11 * def.yorig);
  return true;
}

void rasterise(const DisplayList& frame, double scale, Image& out) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  scale = std::min(scale, 16.0);
  const int w = std::max(1, static_cast<int>(std::lround(kViewWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(kViewHeight * scale)));
  std::lock_guard lock(raster_mutex());
  static std::vector<Pixel> buffer;
  buffer.assign(static_cast<size_t>(w) * static_cast<size_t>(h),
                pack_pixel(colour_red(frame.background), colour_green(frame.background),
                           colour_blue(frame.background), 255));
  const PixelView view{buffer.data(), w, h, w};
  trim_text_cache();
  Painter painter(scale, view);
  for (const DrawCmd& cmd : frame.cmds) std::visit(painter, cmd);

  out.width = w;
  out.height = h;
  out.rgba.resize(buffer.size() * 4);
  std::uint8_t* o = out.rgba.data();
  if constexpr (std::endian::native == std::endian::little) {
    // 0xAABBGGRR in memory is already R, G, B, A.
    for (size_t i = 0; i < buffer.size(); ++i) {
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
