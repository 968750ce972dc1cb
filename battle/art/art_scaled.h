#pragma once

#include <vector>

#include "engine/gfx/canvas.h"

namespace battle::art {

// Paints onto another canvas at a fixed scale, so a figure drawn in its own
// small units can be registered at the size the screen needs.
class ScaledCanvas : public eng::Canvas {
 public:
  ScaledCanvas(eng::Canvas& out, double scale) : out_(out), s_(scale) {}

  int width() const override { return static_cast<int>(out_.width() / s_); }
  int height() const override { return static_cast<int>(out_.height() / s_); }
  void clear(eng::Rgba c) override { out_.clear(c); }
  void fill_rect(double x, double y, double w, double h, eng::Rgba c) override {
    out_.fill_rect(x * s_, y * s_, w * s_, h * s_, c);
  }
  void fill_circle(double cx, double cy, double r, eng::Rgba c) override {
    out_.fill_circle(cx * s_, cy * s_, r * s_, c);
  }
  void fill_ellipse(double cx, double cy, double rx, double ry, eng::Rgba c) override {
    out_.fill_ellipse(cx * s_, cy * s_, rx * s_, ry * s_, c);
  }
  void fill_polygon(const std::vector<double>& xy, eng::Rgba c) override {
    std::vector<double> scaled(xy);
    for (double& v : scaled) v *= s_;
    out_.fill_polygon(scaled, c);
  }
  void line(double x1, double y1, double x2, double y2, double width, eng::Rgba c) override {
    out_.line(x1 * s_, y1 * s_, x2 * s_, y2 * s_, width * s_, c);
  }
  void ring(double cx, double cy, double r, double width, eng::Rgba c) override {
    out_.ring(cx * s_, cy * s_, r * s_, width * s_, c);
  }

 private:
  eng::Canvas& out_;
  double s_;
};

}  // namespace battle::art
