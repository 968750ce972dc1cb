#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// Angles are degrees, counter-clockwise, with y growing downward.
constexpr double kPi = 3.14159265358979323846;
inline double degtorad(double d) { return d * kPi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / kPi; }
inline double lengthdir_x(double len, double dir) { return len * std::cos(degtorad(dir)); }
inline double lengthdir_y(double len, double dir) { return -len * std::sin(degtorad(dir)); }

// Wraps an angle into [0, 360).
inline double wrap_angle(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

// Direction from (x1, y1) to (x2, y2), in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0.0;
  return wrap_angle(radtodeg(std::atan2(-(y2 - y1), x2 - x1)));
}

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Signed smallest turn from a to b, in (-180, 180].
inline double angle_difference(double b, double a) {
  double d = wrap_angle(b - a);
  return d > 180.0 ? d - 360.0 : d;
}

// Boxes are half-open: a point lies inside when left <= x < right and
// top <= y < bottom, and two boxes that only share an edge do not overlap.
// This one rule holds for every test in the engine.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool empty() const { return !(right > left && bottom > top); }
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// Gap between two boxes: per-axis gap, then Euclidean; 0 when they overlap or touch.
inline double box_gap(const Box& a, const Box& b) {
  double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  // hypot(0, x) is x exactly, and boxes side by side on one axis are common.
  if (dx == 0) return dy;
  if (dy == 0) return dx;
  return std::hypot(dx, dy);
}

// Squared distance from a point to the nearest point of a box (0 inside).
inline double point_box_distance(const Box& b, double x, double y) {
  double dx = std::max({0.0, b.left - x, x - b.right});
  double dy = std::max({0.0, b.top - y, y - b.bottom});
  return std::hypot(dx, dy);
}

// Does the segment (x1,y1)-(x2,y2) cross the inside of the box? (Liang-Barsky)
bool segment_hits_box(double x1, double y1, double x2, double y2, const Box& b);

// Does the segment come within r of the point (cx, cy)?
bool segment_hits_circle(double x1, double y1, double x2, double y2, double cx, double cy,
                         double r);

}  // namespace eng
