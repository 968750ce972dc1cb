#pragma once

#include <vector>

#include "engine/gfx/bitmap.h"

namespace eng {

// Closed outlines in pixel coordinates (x0, y0, x1, y1, ...); several contours
// make holes (a ring is an outer and an inner circle).
using Contour = std::vector<double>;

enum class FillRule { kNonZero, kEvenOdd };

// Anti-aliased area fill: each pixel gets the fraction of it that the shape
// covers, exact across each of 16 sub-scanlines per pixel row, and is blended
// source-over with the premultiplied colour scaled by that fraction.
void fill_contours(const std::vector<Contour>& contours, FillRule rule, Pixel colour,
                   const PixelView& dst);

// The same for a circle, analytically (distance to the edge), and a ring
// between radii r_in and r_out. Cheaper than a polygon and exact at any size.
void fill_ring(double cx, double cy, double r_in, double r_out, Pixel colour, const PixelView& dst);

// An axis-aligned rectangle [x1, x2) x [y1, y2) with fractional edges.
void fill_box(double x1, double y1, double x2, double y2, Pixel colour, const PixelView& dst);

// Polygon outlines of common shapes.
Contour ellipse_contour(double cx, double cy, double rx, double ry, bool clockwise = true);
Contour thick_line_contour(double x1, double y1, double x2, double y2, double width);

// A premultiplied pixel from straight colour channels and an alpha in [0, 1].
Pixel premultiplied(int r, int g, int b, double alpha);

}  // namespace eng
