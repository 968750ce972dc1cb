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
  // There is no random source here: the same seed gives the same picture each time. The callers
  // pass the frame number as the seed, so each frame gets its own pattern.
  for (int k = 0; k < n; ++k) {
    // Steps of 137.5 degrees, the golden angle, keep successive blobs from lining up; the seed
    // turns the whole pattern by 61 degrees a step.
    const double a = (k * 137.5 + seed * 61) * eng::kPi / 180;
    // The fractional part keeps the distance below `spread`. With seed 0 and spread 10, the first
    // blob lies 6.18 out and the second, from 1.236, 2.36 out.
    const double d = spread * std::fmod((k + 1) * 0.618 + seed * 0.37, 1.0);
    // The radius runs from half of `size` to just under 1.1 times it, so a blob reaches less than
    // spread + 1.1 * size from the centre. Keep that sum within half the canvas to avoid clipping:
    // 10 + 6.6 fits the 20 of s_buls01.
    const double r = size * (0.5 + std::fmod(k * 0.41 + seed * 0.23, 0.6));
    c.fill_circle(cx + d * std::cos(a), cy + d * std::sin(a), r, colour);
  }
}

}  // namespace

void register_effect_art() {
  sprite("s_buls01", 40, 40, 20, 20, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 20, 20, 7, 10, 6, f, rgb(190, 170, 130, 120));
    // The offset on the seed gives the lighter layer a different pattern from the darker one
    // beneath it.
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
    // The middle is 7, 8 or 9 wide in turn, so frames 0 to 5 run through the widths twice.
    c.fill_ellipse(24, 24, 7 + f % 3, 5, rgb(104, 8, 8, 220));
  });
  sprite("s_bigdust01", 120, 120, 60, 60, 3, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 60, 60, 12, 36, 16, f + 3, rgb(185, 165, 125, 90));
    blobs(c, 60, 60, 6, 18, 14, f + 11, rgb(210, 195, 160, 110));
  });
  // A star of sparks that opens and dies over its frames.
  sprite("s_msprk01", 40, 40, 20, 20, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    // From frame 0 to 4 the reach grows from 6 to 18 while alpha falls from 240 to 80. More frames
    // would need a gentler fall, as alpha would be 0 at frame 6.
    const double reach = 6 + f * 3, alpha = 240 - f * 40;
    for (int k = 0; k < 8; ++k) {
      // Eight rays stand 45 degrees apart, and the star turns 0.2 radians with each frame.
      const double a = k * eng::kPi / 4 + f * 0.2;
      c.line(20 + 3 * std::cos(a), 20 + 3 * std::sin(a), 20 + reach * std::cos(a),
             20 + reach * std::sin(a), 2, rgb(255, 220, 90, static_cast<int>(alpha)));
    }
    c.fill_circle(20, 20, 4 - f * 0.6, rgb(255, 250, 220, static_cast<int>(alpha)));
  });
  sprite("s_bullblood01", 40, 40, 20, 20, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 20, 20, 10, 14, 3, f + 5, rgb(200, 20, 20, 230));
  });
  sprite("s_fire_explo_eff01", 64, 64, 32, 32, 1, [](Canvas& c, int) {
    // Painted from the largest disc to the smallest, so the bright core stays on top.
    c.clear(kClear);
    c.fill_circle(32, 32, 30, rgb(230, 90, 20, 120));
    c.fill_circle(32, 32, 22, rgb(250, 160, 40, 170));
    c.fill_circle(32, 32, 12, rgb(255, 240, 170, 220));
  });
  sprite("s_env_smoke01", 64, 48, 32, 24, 3, [](Canvas& c, int f) {
    c.clear(kClear);
    blobs(c, 32, 24, 9, 16, 9, f + 21, rgb(200, 200, 195, 28));
    blobs(c, 32, 24, 5, 9, 8, f + 29, rgb(225, 225, 220, 32));
  });
  sprite(
      "s_effspn", 16, 16, 8, 8, 1, [](Canvas& c, int) { c.clear(kClear); }, eng::Mask::none());
  // The soft shadow under a figure, a little below and right of it.
  sprite(
      "s_shadow", 48, 40, 20, 16, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        // The ellipse's centre lies 4 right of and 6 below the sprite's origin at (20, 16), which
        // gives the shadow its offset. The smaller ellipse on top darkens the middle.
        c.fill_ellipse(24, 22, 20, 15, rgb(0, 0, 0, 45));
        c.fill_ellipse(24, 22, 14, 10, rgb(0, 0, 0, 40));
      },
      eng::Mask::none());
  // Frames 0 to 5 spread the pool; it holds on frame 5.
  sprite("s_blspill01", 64, 48, 32, 24, 8, [](Canvas& c, int f) {
    c.clear(kClear);
    // t runs from 0 at frame 0 to 1 at frame 5, so the outer pool grows from radii 8 by 6 to 28 by
    // 20. Without the cap, frames 6 and 7 would outgrow that.
    const double t = std::min(f, 5) / 5.0;
    c.fill_ellipse(32, 24, 8 + 20 * t, 6 + 14 * t, rgb(90, 6, 6, 210));
    c.fill_ellipse(28, 22, 4 + 10 * t, 3 + 7 * t, rgb(120, 12, 12, 160));
  });
}

}  // namespace battle::art
