// Dust and blood.

#include <cmath>

#include "battle/art/art.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

// Blobs scattered round a centre in a pattern fixed by `seed`.
void blobs(Canvas& c, double cx, double cy, int n, double spread, double size, int seed,
           Rgba colour) {
  for (int k = 0; k < n; ++k) {
    const double a = (k * 137.5 + seed * 61) * eng::kPi / 180;
    const double d = spread * std::fmod((k + 1) * 0.618 + seed * 0.37, 1.0);
    const double r = size * (0.5 + std::fmod(k * 0.41 + seed * 0.23, 0.6));
    c.fill_circle(cx + d * std::cos(a), cy + d * std::sin(a), r, colour);
  }
}

}  // namespace

void register_effect_art() {
  sprite("s_buls01", 40, 40, 20, 20, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 20, 20, 7, 10, 6, f, rgb(190, 170, 130, 120));
    blobs(c, 20, 20, 3, 5, 5, f + 7, rgb(215, 200, 165, 140));
  });
  sprite("s_bldsplat01", 72, 72, 36, 36, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 36, 36, 14, 28, 5, f, rgb(180, 16, 16, 230));
    c.fill_circle(36, 36, 10, rgb(160, 10, 10, 230));
  });
  sprite("s_ranblood01", 48, 48, 24, 24, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 24, 24, 9, 15, 3.5, f, rgb(120, 10, 10, 210));
    c.fill_ellipse(24, 24, 7 + f % 3, 5, rgb(104, 8, 8, 220));
  });
  // Frames 0 to 5 spread the pool; it holds on frame 5.
  sprite("s_blspill01", 64, 48, 32, 24, 8, [](Canvas& c, int f) {
    c.clear(kClear);
    const double t = std::min(f, 5) / 5.0;
    c.fill_ellipse(32, 24, 8 + 20 * t, 6 + 14 * t, rgb(90, 6, 6, 210));
    c.fill_ellipse(28, 22, 4 + 10 * t, 3 + 7 * t, rgb(120, 12, 12, 160));
  });
}

}  // namespace battle::art
