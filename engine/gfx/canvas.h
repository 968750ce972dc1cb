#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// An RGBA colour for painting sprites (not the game's blue-green-red ints).
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A picture being painted by a sprite's painter, in the sprite's own pixel
// units (0..width, 0..height). Implementations may paint at a higher
// resolution for crisp scaling.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int width() const = 0;  // in sprite pixels
  virtual int height() const = 0;
  virtual void clear(Rgba c) = 0;
  virtual void fill_rect(double x, double y, double w, double h, Rgba c) = 0;
  virtual void fill_circle(double cx, double cy, double r, Rgba c) = 0;
  virtual void fill_ellipse(double cx, double cy, double rx, double ry, Rgba c) = 0;
  virtual void fill_polygon(const std::vector<double>& xy, Rgba c) = 0;  // x0,y0,x1,y1,...
  virtual void line(double x1, double y1, double x2, double y2, double width, Rgba c) = 0;
  virtual void ring(double cx, double cy, double r, double width, Rgba c) = 0;
};

}  // namespace eng
