#pragma once

#include "engine/gfx/bitmap.h"

namespace eng {

// Maps a bitmap's pixel coordinates to destination pixel coordinates:
// x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1;
  double tx = 0, ty = 0;
};

// A colour multiplier for drawn bitmaps: each channel and the alpha in 0..256.
struct Modulate {
  std::uint32_t r = 256, g = 256, b = 256, a = 256;
  static Modulate from(int red, int green, int blue, double alpha);
  bool is_white() const { return r == a && g == a && b == a; }
};

// Draws a premultiplied bitmap through a transform, bilinear filtered (or
// copied pixel for pixel when the transform is a plain shift), multiplied by
// `mod`, source-over, clipped to dst.
void draw_bitmap(const Bitmap& src, const Affine& m, const Modulate& mod, const PixelView& dst);

// Adds a soft round glow: full colour times alpha at the centre, falling
// smoothly to nothing at radius r. Additive, so glows brighten what is below.
void add_glow(double cx, double cy, double r, int red, int green, int blue, double alpha,
              const PixelView& dst);

}  // namespace eng
