/*
 * Painting calls in sprite units become anti-aliased fills on a bitmap that the canvas owns. Each
 * shape is scaled by res_, its colour premultiplied, and the result passed to a fill routine that
 * blends over what is already there, so later shapes cover earlier ones.
 */
#include "engine/gfx/canvas_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/coverage.h"

namespace eng {
namespace {

Pixel to_pixel(Rgba c) { return premultiplied(c.r, c.g, c.b, c.a / 255.0); }

}  // namespace

BitmapCanvas::BitmapCanvas(int width, int height, int resolution)
    : width_(std::max(1, width)), height_(std::max(1, height)), res_(std::max(1, resolution)) {
  // Uses the members, already raised to at least 1, so the bitmap has at least one pixel.
  bitmap_.reset(width_ * res_, height_ * res_);
}

// Overwrites instead of blending, so a transparent colour erases the picture.
void BitmapCanvas::clear(Rgba c) {
  const Pixel p = to_pixel(c);
  for (int y = 0; y < bitmap_.height(); ++y) std::fill_n(bitmap_.row(y), bitmap_.width(), p);
}

void BitmapCanvas::fill_rect(double x, double y, double w, double h, Rgba c) {
  fill_box(x * res_, y * res_, (x + w) * res_, (y + h) * res_, to_pixel(c), bitmap_.view());
}

void BitmapCanvas::fill_circle(double cx, double cy, double r, Rgba c) {
  fill_ring(cx * res_, cy * res_, 0, r * res_, to_pixel(c), bitmap_.view());
}

void BitmapCanvas::fill_ellipse(double cx, double cy, double rx, double ry, Rgba c) {
  fill_contours({ellipse_contour(cx * res_, cy * res_, rx * res_, ry * res_)}, FillRule::kNonZero,
                to_pixel(c), bitmap_.view());
}

void BitmapCanvas::fill_polygon(const std::vector<double>& xy, Rgba c) {
  // A trailing x without its y is dropped: seven values make three points.
  Contour scaled(xy.begin(), xy.end() - static_cast<std::ptrdiff_t>(xy.size() % 2));
  for (double& v : scaled) v *= res_;
  fill_contours({scaled}, FillRule::kNonZero, to_pixel(c), bitmap_.view());
}

void BitmapCanvas::line(double x1, double y1, double x2, double y2, double width, Rgba c) {
  fill_contours({thick_line_contour(x1 * res_, y1 * res_, x2 * res_, y2 * res_, width * res_)},
                FillRule::kNonZero, to_pixel(c), bitmap_.view());
}

void BitmapCanvas::ring(double cx, double cy, double r, double width, Rgba c) {
  // The ring is centred on radius r, like a stroked circle.
  const double half = std::abs(width) / 2;
  // When half the width exceeds r, the inner radius is negative and fill_ring draws a full disc.
  fill_ring(cx * res_, cy * res_, (r - half) * res_, (r + half) * res_, to_pixel(c),
            bitmap_.view());
}

}  // namespace eng
