// The bots from above, facing right: a beetle of a droid, a tracked gun bot,
// a white medic with its cross, a blue guard with its shield, and the saw
// fan's blade.

#include <cmath>

#include "engine/core/geometry.h"
#include "items/bots/bots.h"
#include "items/common/art_kit.h"

namespace items {

using namespace items::art;

namespace {

constexpr int kSize = 34;
constexpr double kMid = kSize / 2.0;
constexpr double kMask = 30;
// The gun bots' outline is drawn in a little from the shell, so a shot or a
// dart that leaves the muzzle 20 px out is clear of its own bot at any angle.
constexpr double kGunBotMask = 22;

// Two tracks along the body, under a round shell.
void tracked(Canvas& c, Rgba shell, Rgba rim) {
  shadow(c, kMid, kMid, 14, 14);
  box(c, 4, 3, 24, 6, rgb(50, 50, 50));
  box(c, 4, 25, 24, 6, rgb(50, 50, 50));
  casing(c, kMid - 1, kMid, 11, shell, rim);
}

}  // namespace

void register_bot_art() {
  // Droid bug: a black beetle with six legs and a red eye forward.
  item_sprite("s_item_droidbug", kSize, kSize, kMask, kMask, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    for (int k = 0; k < 3; ++k) {
      const double x = 11 + k * 6;
      c.line(x, kMid, x - 3, 3, 1.6, kOutline);
      c.line(x, kMid, x - 3, kSize - 3, 1.6, kOutline);
    }
    c.fill_ellipse(kMid, kMid, 12, 9, kOutline);
    c.fill_ellipse(kMid, kMid, 11, 8, rgb(60, 64, 74));
    c.line(8, kMid, 26, kMid, 1, rgb(120, 126, 140));
    c.fill_circle(27, kMid, 3, rgb(255, 40, 30));
  });
  item_sprite("s_item_turretbug", kSize, kSize, kGunBotMask, kGunBotMask, false, 1,
              [](Canvas& c, int) {
                c.clear(kClear);
                tracked(c, rgb(110, 116, 84), rgb(160, 166, 120));
                c.fill_rect(kMid + 4, kMid - 2, 14, 4, kOutline);
                c.fill_rect(kMid + 5, kMid - 1, 12, 2, kSteel);
              });
  item_sprite("s_item_medicbug", kSize, kSize, kGunBotMask, kGunBotMask, false, 1,
              [](Canvas& c, int) {
                c.clear(kClear);
                tracked(c, rgb(240, 240, 240), rgb(255, 255, 255));
                c.fill_rect(kMid - 6, kMid - 2, 10, 4, rgb(220, 30, 30));
                c.fill_rect(kMid - 3, kMid - 5, 4, 10, rgb(220, 30, 30));
              });
  item_sprite("s_item_guardbug", kSize, kSize, kGunBotMask, kGunBotMask, false, 1,
              [](Canvas& c, int) {
                c.clear(kClear);
                tracked(c, rgb(50, 90, 170), rgb(110, 150, 220));
                c.fill_polygon({kMid - 6, kMid - 6, kMid + 2, kMid - 6, kMid + 2, kMid + 1,
                                kMid - 2, kMid + 6, kMid - 6, kMid + 1},
                               rgb(230, 200, 60));
                c.fill_rect(kMid + 6, kMid - 1.5, 11, 3, kOutline);
              });
  // Saw fan: a toothed disc on a hub.
  item_sprite("s_it_sawfan", kSize, kSize, 30, 30, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_polygon(star(kMid, kMid, 16, 12, 0.78, 0), kOutline);
    c.fill_polygon(star(kMid, kMid, 14.8, 12, 0.8, 0), rgb(205, 210, 218));
    for (int k = 0; k < 3; ++k) {
      const double a = eng::kPi * 2 * k / 3;
      c.line(kMid, kMid, kMid + 10 * std::cos(a), kMid + 10 * std::sin(a), 2.5, kSteelDark);
    }
    c.fill_circle(kMid, kMid, 4, kHazard);
    c.fill_circle(kMid, kMid, 1.6, kOutline);
  });
  // The shots, flying right: a hot yellow slug, a longer blue tracer and a
  // white dart with a red tip.
  item_sprite("s_BugAmmo", 10, 6, 4, 4, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_ellipse(5, 3, 4.5, 2.2, rgb(255, 200, 60));
    c.fill_ellipse(6, 3, 2.5, 1.2, rgb(255, 250, 200));
  });
  item_sprite("s_GuardbotAmmo", 16, 6, 4, 4, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_ellipse(8, 3, 7.5, 2, rgb(90, 160, 255));
    c.fill_ellipse(11, 3, 3.5, 1.2, rgb(230, 245, 255));
  });
  item_sprite("s_medInjection", 20, 8, 4, 4, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_rect(2, 2, 12, 4, kOutline);
    c.fill_rect(3, 2.6, 10, 2.8, rgb(245, 245, 245));
    c.fill_rect(4, 3.2, 7, 1.6, rgb(80, 200, 255));
    c.line(14, 4, 19.5, 4, 1.2, rgb(220, 30, 30));
    c.fill_rect(0.5, 0.5, 2, 7, rgb(200, 200, 200));
  });
}

}  // namespace items
