/*
 * Bitmaps and glows are drawn into a clipped destination view here. An exact identity matrix sends
 * draw_bitmap to shift_blit, which hands source rows straight to blend_span. Other transforms are
 * inverted, and each destination row is cut down to the columns that land on the content box.
 * sample_span then walks those columns through the source, filters them into a buffer and blends
 * it with blend_span. add_glow skips this path and adds to the destination pixels itself.
 */
#include "engine/gfx/blit.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/blend_span.h"

namespace eng {
namespace {

// Two channels share each 32-bit word. The weights add to 256, so a channel sum is at most 255 *
// 256 = 65280 and can't carry into its neighbour. Channels 100 and 200 with f = 64 give (100 * 192
// + 200 * 64) >> 8 = 125.
inline Pixel lerp_pixel(Pixel a, Pixel b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag =
      (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// 30000 * 65536 is about 1.97e9, which still fits a signed 32-bit position.
constexpr int kMaxSide = 30000;

// The frame rows below a sprite are fetched while this row is drawn.
inline void prefetch_row(const Pixel* p, int count) {
  // Sixteen 4-byte pixels are 64 bytes, the usual cache line; the 1 asks for the line ready for
  // writing.
  for (int i = 0; i < count; i += 16) __builtin_prefetch(p + i, 1);
}

// Walks one destination row through the bitmap in 16.16 fixed point.
struct Steps {
  std::int32_t du = 0, dv = 0;
  std::int32_t umin = 0, umax = 0, vmin = 0, vmax = 0;  // every tap inside the frame
};
// The first sample's source position in 16.16, with the half texel already taken off, and the
// destination run it fills.
struct Span {
  std::int32_t u = 0, v = 0;
  Pixel* out = nullptr;
  int count = 0;
};

// Filters one destination row's pixels into a small buffer, a chunk at a
// time, and blends each chunk as one span.
void sample_span(const Bitmap& src, Span span, const Steps& st, const Modulate& mod) {
  constexpr int kChunk = 256;
  Pixel buf[kChunk];
  const Pixel* base = src.row(0);
  const int stride = src.stride();
  std::int32_t u = span.u, v = span.v;
  for (int start = 0; start < span.count; start += kChunk) {
    const int n = std::min(kChunk, span.count - start);
    for (int i = 0; i < n; ++i, u += st.du, v += st.dv) {
      // The rounded steps drift a little over a long row, so the taps use clamped copies while u
      // and v walk on unchanged.
      const std::int32_t cu = std::clamp(u, st.umin, st.umax), cv = std::clamp(v, st.vmin, st.vmax);
      // The shift rounds down, so -32768 (half a texel left of 0) gives column -1 with fraction
      // 128. Row and column -1 must therefore be readable.
      const Pixel* r0 = base + static_cast<std::ptrdiff_t>(cv >> 16) * stride + (cu >> 16);
      const Pixel* r1 = r0 + stride;
      const Pixel p00 = r0[0], p10 = r0[1], p01 = r1[0], p11 = r1[1];
      // Filtering equal texels would return the same value, so this shortcut changes no pixel.
      if (p00 == p10 && p00 == p01 && p00 == p11) {  // inside a flat area, or outside
        buf[i] = p00;
        continue;
      }
      const auto fu = static_cast<std::uint32_t>((cu >> 8) & 255);
      const auto fv = static_cast<std::uint32_t>((cv >> 8) & 255);
      buf[i] = lerp_pixel(lerp_pixel(p00, p10, fu), lerp_pixel(p01, p11, fu), fv);
    }
    blend_span(span.out + start, buf, n, mod);
  }
}

void shift_blit(const Bitmap& src, int ox, int oy, const Modulate& mod, const PixelView& dst) {
  const Bitmap::Box& box = src.content();
  // Bounds are in source columns. With ox = -3, a 5-pixel-wide destination and content 0..10,
  // columns 3 to 7 are drawn at 0 to 4.
  const int sx0 = std::max(box.x0, -ox), sx1 = std::min(box.x1, dst.width - ox);
  const int sy0 = std::max(box.y0, -oy), sy1 = std::min(box.y1, dst.height - oy);
  if (sx1 <= sx0) return;
  for (int sy = sy0; sy < sy1; ++sy) {
    if (sy + 1 < sy1) prefetch_row(dst.row(sy + 1 + oy) + ox + sx0, sx1 - sx0);
    blend_span(dst.row(sy + oy) + ox + sx0, src.row(sy) + sx0, sx1 - sx0, mod);
  }
}

}  // namespace

// Colours are scaled by alpha too because the pixels they multiply are premultiplied: red 128 at
// alpha 0.5 gives a = 128 and r = 64.
Modulate Modulate::from(int red, int green, int blue, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0) * 256.0;
  auto f = [a](int c) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0, 255) / 255.0 * a));
  };
  Modulate m;
  m.a = static_cast<std::uint32_t>(std::lround(a));
  m.r = f(red), m.g = f(green), m.b = f(blue);
  return m;
}

void draw_bitmap(const Bitmap& src, const Affine& m, const Modulate& mod, const PixelView& dst) {
  if (src.empty() || mod.a == 0 || dst.width <= 0 || dst.height <= 0) return;
  if (src.width() > kMaxSide || src.height() > kMaxSide) return;  // 16.16 positions
  const double det = m.a * m.d - m.b * m.c;
  if (!std::isfinite(det) || std::abs(det) < 1e-12 || !std::isfinite(m.tx) ||
      !std::isfinite(m.ty)) {
    return;
  }
  if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
    // The limit keeps the integer offsets far from overflow. Rounding them drops any subpixel
    // part: tx = 3.4 draws at 3.
    if (std::abs(m.tx) > 1e7 || std::abs(m.ty) > 1e7) return;
    shift_blit(src, static_cast<int>(std::lround(m.tx)), static_cast<int>(std::lround(m.ty)), mod,
               dst);
    return;
  }
  // Only the visible part of the bitmap is visited; the filtered picture
  // reaches half a texel past it.
  const Bitmap::Box& box = src.content();
  if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
  const double bx0 = box.x0 - 0.5, bx1 = box.x1 + 0.5, by0 = box.y0 - 0.5, by1 = box.y1 + 0.5;
  double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
  for (const auto& [px, py] : {std::pair{bx0, by0}, {bx1, by0}, {bx0, by1}, {bx1, by1}}) {
    const double x = m.a * px + m.b * py + m.tx, y = m.c * px + m.d * py + m.ty;
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  const int x0 = static_cast<int>(std::max(0.0, std::floor(min_x)));
  const int x1 = static_cast<int>(std::min(dst.width - 1.0, std::floor(max_x)));
  const int y0 = static_cast<int>(std::max(0.0, std::floor(min_y)));
  const int y1 = static_cast<int>(std::min(dst.height - 1.0, std::floor(max_y)));
  if (x0 > x1 || y0 > y1) return;

  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  // Sample positions stay where every tap lands inside the framed bitmap;
  // texels outside the content box are transparent like the frame.
  Steps steps;
  // For content columns 0..10 the whole part of u runs from -1 to 9, so the right-hand tap reaches
  // column 10 at most.
  steps.umin = (box.x0 - 1) * 65536, steps.umax = (box.x1 - 1) * 65536 + 65535;
  steps.vmin = (box.y0 - 1) * 65536, steps.vmax = (box.y1 - 1) * 65536 + 65535;
  steps.du = static_cast<std::int32_t>(std::llround(ia * 65536));
  steps.dv = static_cast<std::int32_t>(std::llround(ic * 65536));

  for (int y = y0; y <= y1; ++y) {
    // Source position of the centre of pixel (0, y); texel centres sit at +0.5.
    const double yc = y + 0.5 - m.ty, xc = 0.5 - m.tx;
    const double su0 = ia * xc + ib * yc, sv0 = ic * xc + id * yc;
    double lo = x0, hi = x1;
    // Narrows lo..hi to the columns where s0 + ds * x stays in range. With s0 = 0.25, ds = 0.5 and
    // the range -0.5..4.5, columns 0 to 8 remain. A zero ds keeps or empties the whole row, and a
    // negative one swaps the two ends.
    auto limit = [&](double s0, double ds, double smin, double smax) {
      if (ds == 0) {
        if (s0 < smin || s0 >= smax) hi = lo - 1;
        return;
      }
      double a = (smin - s0) / ds, b = (smax - s0) / ds;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, std::ceil(a)), hi = std::min(hi, std::floor(b));
    };
    limit(su0, ia, bx0, bx1);
    limit(sv0, ic, by0, by1);
    if (lo > hi) continue;
    const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
    Span span;
    // Each row starts from the exact position, so step rounding doesn't build up from row to row.
    // Taking off 0.5 puts a texel's centre at fraction 0.
    span.u = static_cast<std::int32_t>(std::llround((su0 + ia * xs - 0.5) * 65536));
    span.v = static_cast<std::int32_t>(std::llround((sv0 + ic * xs - 0.5) * 65536));
    span.out = dst.row(y) + xs;
    span.count = xe - xs + 1;
    if (y < y1) prefetch_row(dst.row(y + 1) + xs, span.count);
    sample_span(src, span, steps, mod);
  }
}

void add_glow(double cx, double cy, double r, int red, int green, int blue, double alpha,
              const PixelView& dst) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (!(r > 0) || alpha <= 0 || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
  const int y1 = std::min(dst.height - 1, static_cast<int>(std::floor(cy + r)));
  const double inv_r2 = 1.0 / (r * r);
  const int cr = std::clamp(red, 0, 255), cg = std::clamp(green, 0, 255),
            cb = std::clamp(blue, 0, 255);
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    // Half the circle's width at this row; the max guards the root when the row's centre lies just
    // outside the circle.
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - half)));
    const int x1 = std::min(dst.width - 1, static_cast<int>(std::floor(cx + half)));
    Pixel* row = dst.row(y);
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx;
      const double t = 1.0 - (dx * dx + dy * dy) * inv_r2;
      if (t <= 0) continue;
      // Halfway out, t = 0.75, so at full alpha f = 0.5625 * 256 = 144.
      const int f = static_cast<int>(t * t * alpha * 256.0);
      if (f <= 0) continue;
      const Pixel p = row[x];
      // Alpha rises by at least as much as any colour channel, so a premultiplied pixel stays
      // valid after the caps at 255.
      row[x] = pack_pixel(
          std::min(255, pixel_r(p) + ((cr * f) >> 8)), std::min(255, pixel_g(p) + ((cg * f) >> 8)),
          std::min(255, pixel_b(p) + ((cb * f) >> 8)), std::min(255, pixel_a(p) + (f * 255 >> 8)));
    }
  }
}

}  // namespace eng
