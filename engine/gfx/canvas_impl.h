#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/canvas.h"

namespace eng {

// The canvas that sprite painters draw on: a premultiplied bitmap of
// width*resolution x height*resolution pixels, every shape anti-aliased.
// Polygons fill by the non-zero rule, so a self-crossing star is solid.
class BitmapCanvas : public Canvas {
 public:
  BitmapCanvas(int width, int height, int resolution);

  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(Rgba c) override;
  void fill_rect(double x, double y, double w, double h, Rgba c) override;
  void fill_circle(double cx, double cy, double r, Rgba c) override;
  void fill_ellipse(double cx, double cy, double rx, double ry, Rgba c) override;
  void fill_polygon(const std::vector<double>& xy, Rgba c) override;
  void line(double x1, double y1, double x2, double y2, double width, Rgba c) override;
  void ring(double cx, double cy, double r, double width, Rgba c) override;

  int resolution() const { return res_; }
  const Bitmap& bitmap() const { return bitmap_; }
  Bitmap take() { return std::move(bitmap_); }

 private:
  int width_, height_, res_;
  Bitmap bitmap_;
};

}  // namespace eng
