// The six reel symbols, each a different shape and colour so that three of a
// kind read at a glance: cherries, lemon, bell, a bundle of cash, diamond and
// the red seven of the top prize.

#include <cmath>
#include <vector>

#include "battle/art/art.h"
#include "engine/core/geometry.h"
#include "slots/screen/art_slot_screen.h"

namespace slots {
namespace {

using battle::art::faded;
using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;

constexpr Rgba kInk = rgb(30, 18, 14);
constexpr Rgba kShine = rgb(255, 255, 255, 150);

// Points given in a 100-unit box around the symbol's centre.
struct Frame {
  // s is pixels per unit: a symbol 86 pixels tall has s = 0.86, so u = -40 lies 34.4 pixels left
  // of the centre.
  double cx, cy, s;
  double x(double u) const { return cx + u * s; }
  double y(double v) const { return cy + v * s; }
  // Takes u and v alternately, so the list needs an even length.
  std::vector<double> pts(std::initializer_list<double> uv) const {
    std::vector<double> out;
    bool is_x = true;
    for (double p : uv) {
      out.push_back(is_x ? x(p) : y(p));
      is_x = !is_x;
    }
    return out;
  }
};

// A polygon with a dark rim: the rim is the polygon stamped around its place.
void inked_polygon(Canvas& c, const std::vector<double>& xy, double rim, Rgba fill) {
  // Eight ink copies, moved by rim in steps of 45 degrees (k = 0 right, k = 2 down), form the
  // outline, and the fill goes over them last. Reading i + 1 needs xy to hold complete pairs.
  for (int k = 0; k < 8; ++k) {
    const double a = eng::kPi / 4 * k;
    std::vector<double> moved(xy);
    for (size_t i = 0; i < moved.size(); i += 2) {
      moved[i] += rim * std::cos(a);
      moved[i + 1] += rim * std::sin(a);
    }
    c.fill_polygon(moved, kInk);
  }
  c.fill_polygon(xy, fill);
}

void inked_circle(Canvas& c, double x, double y, double r, double rim, Rgba fill) {
  c.fill_circle(x, y, r + rim, kInk);
  c.fill_circle(x, y, r, fill);
}

void cherries(Canvas& c, const Frame& f, double rim) {
  const Rgba stem = rgb(60, 140, 40);
  // Both ink strokes come before the green ones; otherwise the second stem's ink would cut across
  // the first where they meet at (6, -30). The width grows by rim in all, half of it on each side.
  c.line(f.x(-16), f.y(16), f.x(6), f.y(-30), 6 * f.s + rim, kInk);
  c.line(f.x(18), f.y(22), f.x(6), f.y(-30), 6 * f.s + rim, kInk);
  c.line(f.x(-16), f.y(16), f.x(6), f.y(-30), 6 * f.s, stem);
  c.line(f.x(18), f.y(22), f.x(6), f.y(-30), 6 * f.s, stem);
  inked_polygon(c, f.pts({6, -30, 22, -44, 40, -38, 26, -26}), rim, rgb(90, 180, 60));
  for (const auto& [u, v] : {std::pair{-18.0, 20.0}, std::pair{18.0, 26.0}}) {
    inked_circle(c, f.x(u), f.y(v), 18 * f.s, rim, rgb(210, 20, 40));
    c.fill_circle(f.x(u - 6), f.y(v - 6), 5 * f.s, kShine);
  }
}

void lemon(Canvas& c, const Frame& f, double rim) {
  const Rgba peel = rgb(250, 218, 40);
  // The body's ink goes under the tips and its peel over them, which hides the inner part of the
  // tips' rims and joins them to the fruit.
  c.fill_ellipse(f.x(0), f.y(0), 40 * f.s + rim, 28 * f.s + rim, kInk);
  inked_circle(c, f.x(-38), f.y(4), 7 * f.s, rim, peel);
  inked_circle(c, f.x(38), f.y(-4), 7 * f.s, rim, peel);
  c.fill_ellipse(f.x(0), f.y(0), 40 * f.s, 28 * f.s, peel);
  c.fill_ellipse(f.x(0), f.y(10), 32 * f.s, 12 * f.s, rgb(225, 180, 20));
  c.fill_ellipse(f.x(-12), f.y(-12), 14 * f.s, 6 * f.s, kShine);
}

void bell(Canvas& c, const Frame& f, double rim) {
  const Rgba gold = rgb(255, 170, 30);
  inked_circle(c, f.x(0), f.y(-38), 7 * f.s, rim, gold);
  inked_polygon(c, f.pts({-8, -36, 8,   -36, 20,  -28, 26,  -10, 28,  14,
                          40, 26,  -40, 26,  -28, 14,  -26, -10, -20, -28}),
                rim, gold);
  // Drawn after the body so the clapper hangs in front; the band from 20 to 26 then covers its
  // top.
  inked_circle(c, f.x(0), f.y(34), 9 * f.s, rim, rgb(200, 120, 20));
  c.fill_polygon(f.pts({-40, 26, 40, 26, 36, 20, -36, 20}), rgb(205, 120, 20));
  c.fill_polygon(f.pts({-14, -24, -6, -28, -12, 10, -20, 12}), kShine);
}

void cash_bundle(Canvas& c, const Frame& f, double rim) {
  const Rgba note = rgb(90, 175, 90), dark = rgb(40, 110, 50);
  // Counts down so the back notes are painted first. dy runs 10, 1, -8, which puts the front note
  // highest and leaves the darker edges of the others showing below it.
  for (int k = 2; k >= 0; --k) {
    const double dy = k * 9 - 8;
    inked_polygon(c, f.pts({-42, dy - 18, 42, dy - 22, 44, dy + 16, -40, dy + 20}), rim,
                  k == 0 ? note : dark);
  }
  c.fill_circle(f.x(1), f.y(-9), 12 * f.s, rgb(190, 230, 170));
  c.ring(f.x(1), f.y(-9), 12 * f.s, 3 * f.s, dark);
  c.fill_rect(f.x(-6), f.y(-28), 14 * f.s, 40 * f.s, rgb(240, 220, 120));
  c.line(f.x(-6), f.y(-28), f.x(-6), f.y(12), 2 * f.s, kInk);
  c.line(f.x(8), f.y(-28), f.x(8), f.y(12), 2 * f.s, kInk);
}

void diamond(Canvas& c, const Frame& f, double rim) {
  // This first fill stays visible only in the two upper corner facets; the three polygons after it
  // cover the rest.
  inked_polygon(c, f.pts({-40, -14, -22, -34, 22, -34, 40, -14, 0, 38}), rim, rgb(70, 190, 255));
  c.fill_polygon(f.pts({-40, -14, 40, -14, 0, 38}), rgb(40, 140, 230));
  c.fill_polygon(f.pts({-22, -34, 22, -34, 12, -14, -12, -14}), rgb(170, 230, 255));
  c.fill_polygon(f.pts({-12, -14, 12, -14, 0, 38}), rgb(110, 205, 255));
  c.line(f.x(-20), f.y(-28), f.x(-8), f.y(-20), 4 * f.s, kShine);
}

void seven(Canvas& c, const Frame& f, double rim) {
  const std::vector<double> shape =
      f.pts({-32, -40, 34, -40, 34, -26, 4, 40, -16, 40, 12, -22, -32, -22});
  inked_polygon(c, shape, rim * 1.4, rgb(225, 25, 35));
  c.fill_polygon(f.pts({-28, -36, 30, -36, 30, -30, -28, -30}), rgb(255, 120, 110));
  c.fill_polygon(f.pts({20, -26, 26, -26, 0, 34, -6, 34}), faded(rgb(150, 0, 10), 160));
}

}  // namespace

void paint_symbol(Canvas& c, int symbol, double cx, double cy, double size) {
  const Frame f{cx, cy, size / 100};
  // The rim scales with the symbol but keeps at least 1.5 pixels: at size 40, 40 / 28 = 1.43 is
  // raised to 1.5, while 86 gives 3.07.
  const double rim = std::max(1.5, size / 28);
  switch (symbol) {
    case 0:
      cherries(c, f, rim);
      break;
    case 1:
      lemon(c, f, rim);
      break;
    case 2:
      bell(c, f, rim);
      break;
    case 3:
      cash_bundle(c, f, rim);
      break;
    case 4:
      diamond(c, f, rim);
      break;
    // Takes 5 and whatever else is not 0 to 4, so some symbol is painted for any number.
    default:
      seven(c, f, rim);
      break;
  }
}

}  // namespace slots
