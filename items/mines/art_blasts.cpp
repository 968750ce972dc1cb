// What an explosion leaves on the ground and in the air: scorch marks, the
// mini nuke's mushroom cloud and shock ring, and the blade mine's blades.

#include <cmath>

#include "engine/core/geometry.h"
#include "items/common/art_kit.h"
#include "items/mines/blast_shows.h"

namespace items {

using namespace items::art;

namespace {

const Rgba kSoot = rgb(30, 24, 20), kAsh = rgb(70, 60, 52);

// A ragged round scorch of radius r: soot rays round a dark middle.
void scorch(Canvas& c, double cx, double cy, double r) {
  for (int k = 0; k < 14; ++k) {
    const double a = eng::kPi * 2 * k / 14 + 0.2 * (k % 3);
    const double len = r * (0.75 + 0.25 * ((k * 7) % 5) / 4.0);
    c.line(cx, cy, cx + len * std::cos(a), cy + len * std::sin(a), r * 0.18, faded(kSoot, 120));
  }
  c.fill_circle(cx, cy, r * 0.7, faded(kSoot, 150));
  c.fill_circle(cx, cy, r * 0.45, faded(kAsh, 170));
  c.fill_circle(cx, cy, r * 0.25, faded(kSoot, 200));
}

// A long burnt strip from the origin along the facing (x to the right).
void burnt_strip(Canvas& c, int w, int h) {
  const double my = h / 2.0;
  for (int k = 0; k < 4; ++k) scorch(c, 20 + k * 100.0, my, 26);
  c.fill_rect(10, my - 6, w - 20, 12, faded(kSoot, 110));
}

}  // namespace

void register_blast_art() {
  sprite("s_minedecal", 110, 110, 55, 55, 1, [](Canvas& c, int) {
    c.clear(kClear);
    scorch(c, 55, 55, 50);
  });
  sprite("s_nukedecal", 128, 128, 64, 64, 1, [](Canvas& c, int) {
    c.clear(kClear);
    scorch(c, 64, 64, 60);
    c.ring(64, 64, 48, 4, faded(kAsh, 120));
  });
  // The trip wire's line runs to the right of its facing: down the picture.
  sprite("s_twire_decal", 60, 360, 30, 20, 1, [](Canvas& c, int) {
    c.clear(kClear);
    for (int k = 0; k < 4; ++k) scorch(c, 30, 20 + k * 100.0, 26);
    c.fill_rect(24, 10, 12, 320, faded(kSoot, 110));
  });
  sprite("s_clay_decal", 360, 60, 20, 30, 1, [](Canvas& c, int) {
    c.clear(kClear);
    burnt_strip(c, 360, 60);
  });
  // Three pictures of the cloud rising: a cap over a stem of smoke.
  sprite("s_nuke_mush", 64, 64, 32, 32, 3, [](Canvas& c, int f) {
    c.clear(kClear);
    const Rgba fire = rgb(255, 150 - 30 * f, 40, 230), smoke = rgb(120 - 10 * f, 100, 90, 210);
    c.fill_circle(32, 32, 26, faded(smoke, 160));
    for (int k = 0; k < 8; ++k) {
      const double a = eng::kPi * 2 * k / 8 + f * 0.3;
      c.fill_circle(32 + 16 * std::cos(a), 32 + 16 * std::sin(a), 10, smoke);
    }
    c.fill_circle(32, 32, 14 - 2 * f, fire);
    c.fill_circle(32, 32, 7, rgb(255, 240, 180, 240));
  });
  sprite("s_nukering01", 128, 128, 64, 64, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.ring(64, 64, 60, 6, rgb(255, 250, 220, 150));
    c.ring(64, 64, 55, 3, rgb(255, 200, 120, 110));
  });
  // A spinning steel star, its point at its middle.
  sprite(
      "s_blade", 20, 20, 10, 10, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_polygon(star(10, 10, 9.5, 4, 0.35, 0.4), kOutline);
        c.fill_polygon(star(10, 10, 8, 4, 0.35, 0.4), kSteel);
        c.fill_circle(10, 10, 2.2, kSteelDark);
      },
      eng::Mask::box(4, 4, 16, 16));
}

}  // namespace items
