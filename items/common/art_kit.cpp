/*
 * Paints the basic shapes of the item art and registers item sprites with their origin in the
 * middle. Outlined shapes are layered: the dark shape is filled first and a smaller one over it,
 * so the order of the fills matters.
 */
#include "items/common/art_kit.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace items::art {

// With r = 10 the discs have radii 10, 8.8 and 7, so r must be above 3 for the body to show.
void casing(Canvas& c, double cx, double cy, double r, Rgba body, Rgba rim) {
  c.fill_circle(cx, cy, r, kOutline);
  c.fill_circle(cx, cy, r - 1.2, rim);
  c.fill_circle(cx, cy, r - 3, body);
}

void bolts(Canvas& c, double cx, double cy, double r, int n, Rgba colour) {
  for (int k = 0; k < n; ++k) {
    // The eighth-turn start puts four bolts on the diagonals.
    const double a = eng::kPi * 2 * k / n + eng::kPi / 4;
    c.fill_circle(cx + r * std::cos(a), cy + r * std::sin(a), 1.4, colour);
  }
}

void box(Canvas& c, double x, double y, double w, double h, Rgba fill) {
  c.fill_rect(x, y, w, h, kOutline);
  c.fill_rect(x + 1, y + 1, w - 2, h - 2, fill);
}

std::vector<double> star(double cx, double cy, double r, int points, double inner, double turn) {
  std::vector<double> xy;
  // A star needs an inner corner after each outer one: 10 points give 20 corners, returned as 40
  // numbers, x before y.
  const int n = inner < 1 ? points * 2 : points;
  for (int k = 0; k < n; ++k) {
    const double rr = (inner < 1 && k % 2 == 1) ? r * inner : r;
    const double a = turn + eng::kPi * 2 * k / n;
    xy.push_back(cx + rr * std::cos(a));
    xy.push_back(cy + rr * std::sin(a));
  }
  return xy;
}

void shadow(Canvas& c, double cx, double cy, double rx, double ry) {
  c.fill_ellipse(cx + 2, cy + 3, rx, ry, rgb(0, 0, 0, 70));
}

void item_sprite(const char* name, int size_w, int size_h, double mask_w, double mask_h,
                 bool rotates, int frames, eng::SpritePainter paint) {
  // A 64 by 64 sprite with a 40 by 20 mask gets the box from (12, 22) to (52, 42).
  const double ox = size_w / 2.0, oy = size_h / 2.0;
  sprite(
      name, size_w, size_h, ox, oy, frames, std::move(paint),
      eng::Mask::box(ox - mask_w / 2, oy - mask_h / 2, ox + mask_w / 2, oy + mask_h / 2, rotates));
}

}  // namespace items::art
