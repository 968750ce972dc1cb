/*
 * Keys each turned or scaled draw by sprite, matrix and position rounded down to an eighth of a
 * pixel, and pays for a filtered copy only when the same key returns in a later frame. Until then
 * the draw goes straight to draw_bitmap. Entries are stamped with the frame of their last draw, so
 * next_frame must run between frames or no sprite ever counts as seen before.
 */
#include "engine/gfx/still_sprites.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {
namespace {

constexpr double kPhases = 8;  // sub-pixel places told apart per pixel

// The result depends on the order of the calls, so swapping a.b and a.c gives another key.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

void StillSprites::draw(std::uint64_t sprite_key, const Bitmap& src, const Affine& a,
                        const Modulate& mod, const PixelView& dst) {
  const bool shift_only = a.a == 1 && a.d == 1 && a.b == 0 && a.c == 0;
  if (shift_only || src.empty() || !std::isfinite(a.tx) || !std::isfinite(a.ty) ||
      std::abs(a.tx) > 1e7 || std::abs(a.ty) > 1e7) {
    draw_bitmap(src, a, mod, dst);  // a plain copy already, or nothing to keep
    return;
  }
  // Floor, unlike truncation, keeps the fraction from 0 up to 1 for negative places too: tx = -0.3
  // gives ix = -1 and fx = 5/8.
  const double ix = std::floor(a.tx), iy = std::floor(a.ty);
  const double fx = std::floor((a.tx - ix) * kPhases) / kPhases;
  const double fy = std::floor((a.ty - iy) * kPhases) / kPhases;
  std::uint64_t key = mix(sprite_key, std::bit_cast<std::uint64_t>(a.a));
  key = mix(key, std::bit_cast<std::uint64_t>(a.b));
  key = mix(key, std::bit_cast<std::uint64_t>(a.c));
  key = mix(key, std::bit_cast<std::uint64_t>(a.d));
  key = mix(key, std::bit_cast<std::uint64_t>(ix + fx));
  key = mix(key, std::bit_cast<std::uint64_t>(iy + fy));
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  // A second draw of the same key within its first frame finds used == frame_ and still goes
  // direct.
  const bool seen_before = !fresh && e.used < frame_;
  e.used = frame_;
  if (!seen_before && !e.built) {
    draw_bitmap(src, a, mod, dst);
    return;
  }
  if (!e.built) build(e, src, a, static_cast<int>(ix), static_cast<int>(iy), fx, fy);
  Affine at;
  at.tx = e.x, at.ty = e.y;
  draw_bitmap(e.filtered, at, mod, dst);
}

void StillSprites::build(Entry& e, const Bitmap& src, const Affine& a, int ix, int iy, double fx,
                         double fy) {
  e.built = true;
  const Bitmap::Box& box = src.content();
  double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
  for (const auto& [px, py] : {std::pair{box.x0 - 0.5, box.y0 - 0.5},
                               {box.x1 + 0.5, box.y0 - 0.5},
                               {box.x0 - 0.5, box.y1 + 0.5},
                               {box.x1 + 0.5, box.y1 + 0.5}}) {
    const double x = a.a * px + a.b * py + fx, y = a.c * px + a.d * py + fy;
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  // A spare border surrounds the transformed corners: min_x = -3.4 and max_x = 5.2 give lx = -5
  // and w = 6 + 5 + 2 = 13.
  const int lx = static_cast<int>(std::floor(min_x)) - 1,
            ly = static_cast<int>(std::floor(min_y)) - 1;
  const int w = static_cast<int>(std::ceil(max_x)) - lx + 2;
  const int h = static_cast<int>(std::ceil(max_y)) - ly + 2;
  if (w <= 0 || h <= 0 || static_cast<double>(w) * h > 4e6) return;
  e.filtered.reset(w, h);
  Affine local = a;
  local.tx = fx - lx, local.ty = fy - ly;
  // Drawn with a default Modulate because the caller's tint is not in the key; draw applies it on
  // each copy.
  draw_bitmap(src, local, Modulate{}, e.filtered.view());
  e.filtered.shrink_to_content();
  e.x = ix + lx, e.y = iy + ly;
}

void StillSprites::next_frame() {
  // Must come before the increment: an entry drawn in the frame now ending has used == frame_ and
  // stays.
  std::erase_if(entries_, [this](const auto& kv) { return kv.second.used < frame_; });
  ++frame_;
}

}  // namespace eng
