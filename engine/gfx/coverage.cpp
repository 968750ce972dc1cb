/*
 * Shapes are filled by working out how much of each pixel they cover and blending the colour at
 * that strength. fill_contours turns outlines into edges, gathers spans from the sub-scanlines of
 * a pixel row in reusable buffers, and blends the row before moving on. fill_ring uses the
 * distance from the centre and fill_box multiplies two overlaps, so neither needs edges. The
 * contour builders only return outlines, to be passed to fill_contours.
 */
#include "engine/gfx/coverage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace eng {
namespace {

// Vertical coverage comes in sixteenths: a top edge at y = 2.3 leaves 11 of 16 line centres inside
// row 2, or 0.6875 for a true 0.7.
constexpr int kSubScanlines = 16;

// One non-horizontal side, stored top to bottom; dir remembers which way the outline ran.
struct Edge {
  double y0, y1;  // y0 < y1
  double x0;      // x at y0
  double slope;   // dx / dy
  int dir;        // +1 downward, -1 upward
};

// Blends one row of coverage (0..1 per pixel) over dst.
void blend_row(Pixel* row, const float* cov, int x0, int x1, Pixel colour) {
  for (int x = x0; x < x1; ++x) {
    const float c = cov[x];
    if (c <= 0.002f) continue;
    // Nearly full coverage takes the colour unscaled, so rounding can't leave the inside of an
    // opaque shape slightly transparent.
    const Pixel src =
        c >= 0.998f ? colour : scale_pixel(colour, static_cast<std::uint32_t>(c * 256.0f + 0.5f));
    row[x] = blend_over(row[x], src);
  }
}

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

Pixel premultiplied(int r, int g, int b, double alpha) {
  // The channels are multiplied by this rounded alpha, the one that is stored, and not by the raw
  // value.
  const auto a = static_cast<std::uint32_t>(std::lround(clamp01(alpha) * 255.0));
  auto ch = [a](int v) { return div255(static_cast<std::uint32_t>(std::clamp(v, 0, 255)) * a); };
  return pack_pixel(static_cast<int>(ch(r)), static_cast<int>(ch(g)), static_cast<int>(ch(b)),
                    static_cast<int>(a));
}

void fill_contours(const std::vector<Contour>& contours, FillRule rule, Pixel colour,
                   const PixelView& dst) {
  if (pixel_a(colour) == 0 || dst.width <= 0 || dst.height <= 0) return;
  std::vector<Edge> edges;
  double min_y = 1e300, max_y = -1e300, min_x = 1e300, max_x = -1e300;
  for (const Contour& c : contours) {
    const size_t n = c.size() / 2;
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      const double ax = c[2 * i], ay = c[2 * i + 1];
      const double bx = c[2 * ((i + 1) % n)], by = c[2 * ((i + 1) % n) + 1];
      // Testing the start point is enough, because each end point is the start of another side and
      // nothing is drawn until the loop is done.
      if (!std::isfinite(ax) || !std::isfinite(ay)) return;
      min_x = std::min(min_x, ax), max_x = std::max(max_x, ax);
      min_y = std::min(min_y, ay), max_y = std::max(max_y, ay);
      // A horizontal side crosses no sub-scanline, and its slope would divide by zero.
      if (ay == by) continue;
      Edge e;
      e.dir = by > ay ? 1 : -1;
      e.y0 = std::min(ay, by), e.y1 = std::max(ay, by);
      e.x0 = ay < by ? ax : bx;
      e.slope = (bx - ax) / (by - ay);
      edges.push_back(e);
    }
  }
  if (edges.empty()) return;
  const int row0 = std::max(0, static_cast<int>(std::floor(min_y)));
  const int row1 = std::min(dst.height - 1, static_cast<int>(std::floor(max_y)));
  const int col0 = std::max(0, static_cast<int>(std::floor(min_x)));
  const int col1 = std::min(dst.width, static_cast<int>(std::floor(max_x)) + 1);
  if (row0 > row1 || col0 >= col1) return;
  const double right = dst.width;

  // `partial` takes the fractional pixels at span ends, `run` the difference
  // array of whole pixels; a prefix sum joins them per row.
  std::vector<float> partial(static_cast<size_t>(dst.width) + 2, 0.0f);
  std::vector<float> run(static_cast<size_t>(dst.width) + 2, 0.0f);
  std::vector<float> cov(static_cast<size_t>(dst.width) + 2, 0.0f);
  std::vector<const Edge*> row_edges;
  std::vector<std::pair<double, int>> xs;
  const float w = 1.0f / kSubScanlines;

  // The columns this row's spans touched: a long thin line crosses the whole
  // frame, but each row of it only a few pixels.
  int touched_lo = dst.width, touched_hi = -1;
  // A span 2.25..5.5 adds 0.75w and 0.5w to partial at columns 2 and 5, then +w at run[3] and -w
  // at run[5]. The prefix sum gives columns 3 and 4 a full w each. A span ending at the right
  // border writes run[dst.width], which is why the buffers are longer than a row.
  auto add_span = [&](double xa, double xb) {
    xa = std::max(xa, 0.0), xb = std::min(xb, right);
    if (xb <= xa) return;
    const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    touched_lo = std::min(touched_lo, ia), touched_hi = std::max(touched_hi, ib);
    if (ia == ib) {
      partial[ia] += static_cast<float>(xb - xa) * w;
      return;
    }
    partial[ia] += static_cast<float>(ia + 1 - xa) * w;
    run[ia + 1] += w;
    run[ib] -= w;
    if (ib < dst.width) partial[ib] += static_cast<float>(xb - ib) * w;
  };

  for (int y = row0; y <= row1; ++y) {
    row_edges.clear();
    for (const Edge& e : edges) {
      if (e.y1 > y && e.y0 < y + 1) row_edges.push_back(&e);
    }
    if (row_edges.empty()) continue;
    for (int s = 0; s < kSubScanlines; ++s) {
      const double sy = y + (s + 0.5) / kSubScanlines;
      xs.clear();
      for (const Edge* e : row_edges) {
        // The half-open test counts a corner shared by two stacked sides once; counting it twice
        // would upset the winding.
        if (sy >= e->y0 && sy < e->y1) xs.emplace_back(e->x0 + (sy - e->y0) * e->slope, e->dir);
      }
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        // Two nested outlines running the same way wind 1, 2, 1 and fill solid by the non-zero
        // rule. Even-odd counts 1, 2, 3 and leaves the inner one empty.
        winding += rule == FillRule::kNonZero ? xs[i].second : 1;
        const bool inside = rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
        if (inside) add_span(xs[i].first, xs[i + 1].first);
      }
    }
    if (touched_hi < touched_lo) continue;
    float acc = 0;
    for (int x = touched_lo; x <= touched_hi; ++x) {
      acc += run[x];
      cov[x] = std::min(1.0f, acc + partial[x]);
      // Clearing just the touched columns leaves the buffers at zero for the next row without a
      // sweep of the full width.
      run[x] = partial[x] = 0;
    }
    blend_row(dst.row(y), cov.data(), std::max(col0, touched_lo), std::min(col1, touched_hi + 1),
              colour);
    touched_lo = dst.width, touched_hi = -1;
  }
}

void fill_ring(double cx, double cy, double r_in, double r_out, Pixel colour,
               const PixelView& dst) {
  if (pixel_a(colour) == 0 || !(r_out > 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  r_in = std::max(0.0, r_in);
  // Below a pixel the distance rule overstates the area; cap at the true one.
  const double area_cap = std::min(1.0, kPi * (r_out * r_out - r_in * r_in));
  const double reach = r_out + 1;
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
  const int y1 = std::min(dst.height - 1, static_cast<int>(std::floor(cy + reach)));
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    const double half = std::sqrt(std::max(0.0, reach * reach - dy * dy));
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - half)));
    const int x1 = std::min(dst.width - 1, static_cast<int>(std::floor(cx + half)));
    Pixel* row = dst.row(y);
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Coverage falls from 1 to 0 across one pixel centred on the edge: for r_out = 5, a distance
      // of 5.2 gives 0.3.
      double c = clamp01(r_out - d + 0.5);
      // Without the test, a plain disc would lose half the coverage of a pixel at its very centre.
      if (r_in > 0) c -= clamp01(r_in - d + 0.5);
      c = std::min(c, area_cap);
      if (c <= 0.002) continue;
      const Pixel src =
          c >= 0.998 ? colour : scale_pixel(colour, static_cast<std::uint32_t>(c * 256.0 + 0.5));
      row[x] = blend_over(row[x], src);
    }
  }
}

void fill_box(double x1, double y1, double x2, double y2, Pixel colour, const PixelView& dst) {
  if (pixel_a(colour) == 0) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  x1 = std::max(x1, 0.0), y1 = std::max(y1, 0.0);
  x2 = std::min(x2, static_cast<double>(dst.width));
  y2 = std::min(y2, static_cast<double>(dst.height));
  // Written as negations so that NaN corners are rejected too.
  if (!(x2 > x1) || !(y2 > y1)) return;
  const int c0 = static_cast<int>(x1), c1 = std::min(dst.width - 1, static_cast<int>(x2));
  const int r0 = static_cast<int>(y1), r1 = std::min(dst.height - 1, static_cast<int>(y2));
  // Length of pixel i that lies within lo..hi: for 1.25..3.5, columns 1, 2 and 3 give 0.75, 1 and
  // 0.5. An end on a whole number gives 0 for the pixel after it, which the coverage test skips.
  auto overlap = [](double lo, double hi, int i) {
    return std::max(0.0, std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i)));
  };
  for (int y = r0; y <= r1; ++y) {
    const double fy = overlap(y1, y2, y);
    if (fy <= 0) continue;
    Pixel* row = dst.row(y);
    for (int x = c0; x <= c1; ++x) {
      const double c = fy * overlap(x1, x2, x);
      if (c <= 0.002) continue;
      const Pixel src =
          c >= 0.998 ? colour : scale_pixel(colour, static_cast<std::uint32_t>(c * 256.0 + 0.5));
      row[x] = blend_over(row[x], src);
    }
  }
}

Contour ellipse_contour(double cx, double cy, double rx, double ry, bool clockwise) {
  rx = std::abs(rx), ry = std::abs(ry);
  // Enough segments that the chords stay within a twentieth of a pixel.
  const double r = std::max({rx, ry, 0.5});
  // A chord of n segments strays r * (1 - cos(pi / n)) from the arc. Solving for 0.05 at r = 10
  // gives 31.4, so 32 segments.
  const int n = std::clamp(
      static_cast<int>(std::ceil(kPi / std::acos(1.0 - std::min(0.05 / r, 1.0)))), 12, 1024);
  Contour c;
  c.reserve(static_cast<size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    // With y growing downward, a rising angle runs clockwise on screen. Under the non-zero rule,
    // an inner outline needs the opposite direction to cut a hole.
    const double t = 2 * kPi * i / n * (clockwise ? 1 : -1);
    c.push_back(cx + rx * std::cos(t));
    c.push_back(cy + ry * std::sin(t));
  }
  return c;
}

Contour thick_line_contour(double x1, double y1, double x2, double y2, double width) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  // An empty contour has fewer than three points, so fill_contours draws nothing for it.
  if (len <= 0 || width <= 0) return {};
  // Half the width along the normal: (0,0) to (10,0) at width 2 gives corners at y = 1 and y = -1,
  // with the ends cut square at the end points.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  return {x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny};
}

}  // namespace eng
