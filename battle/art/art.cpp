/*
 * Supplies the shapes and the registration call that the battle's painters share. Shapes are built
 * from flat layers, each later fill covering part of the one before, so the order of calls makes
 * the borders.
 */
#include "battle/art/art.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace battle::art {

std::vector<double> rounded_path(double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the arcs overlap: a 40 by 10 box asked for 8
  // gets 5.
  r = std::min({r, w / 2, h / 2});
  constexpr int kArc = 6;
  const double cx[4] = {x + w - r, x + r, x + r, x + w - r};
  const double cy[4] = {y + r, y + r, y + h - r, y + h - r};
  std::vector<double> xy;
  // Corners run top right, top left, bottom left, bottom right, each adding seven points over a
  // quarter turn. The straight sides come from joining one arc's end to the next arc's start.
  for (int corner = 0; corner < 4; ++corner) {
    for (int k = 0; k <= kArc; ++k) {
      const double a = eng::kPi / 2 * (corner + static_cast<double>(k) / kArc);
      xy.push_back(cx[corner] + r * std::cos(a));
      xy.push_back(cy[corner] - r * std::sin(a));
    }
  }
  return xy;
}

void rounded_rect(eng::Canvas& c, double x, double y, double w, double h, double r, eng::Rgba col) {
  c.fill_polygon(rounded_path(x, y, w, h, r), col);
}

void framed_panel(eng::Canvas& c, double w, double h, eng::Rgba edge, eng::Rgba body) {
  c.clear(kClear);
  c.fill_rect(0, 0, w, h, kOutline);
  c.fill_rect(2, 2, w - 4, h - 4, edge);
  c.fill_rect(6, 6, w - 12, h - 12, body);
}

void push_button(eng::Canvas& c, double w, double h, eng::Rgba fill) {
  c.clear(kClear);
  c.fill_rect(0, 0, w, h, kOutline);
  // The half-bright plate goes down first; the face above it is 6 shorter, which leaves the lip
  // showing.
  c.fill_rect(3, 3, w - 6, h - 6, rgb(fill.r / 2, fill.g / 2, fill.b / 2));
  c.fill_rect(3, 3, w - 6, h - 12, fill);
  c.fill_rect(8, 6, w - 16, 4, faded(rgb(255, 255, 255), 60));
}

eng::SpriteId sprite(std::string name, int w, int h, double xorig, double yorig, int frames,
                     eng::SpritePainter paint, eng::Mask mask) {
  eng::SpriteDef d;
  d.name = std::move(name);
  d.width = w;
  d.height = h;
  d.xorig = xorig;
  d.yorig = yorig;
  d.frames = frames;
  d.mask = mask;
  d.paint = std::move(paint);
  return eng::Sprites::add(std::move(d));
}

}  // namespace battle::art
