// What the weapons put on the screen: tracers, pellets, the knife's slash,
// brass, the muzzle flashes, gun smoke, blood drops, the heal-up burst, the
// status panel, the droid bug's range and the laser. Projectiles and flashes
// face right (angle 0); the runtime turns them to the shot's facing. Hot
// things are white-cored yellows and oranges, so they read over any ground.

#include <cmath>

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "battle/squad/art_weapons.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr Rgba kCore = rgb(255, 255, 230);
constexpr Rgba kHot = rgb(255, 226, 110);
constexpr Rgba kFlame = rgb(255, 150, 40);
constexpr Rgba kBrass = rgb(214, 170, 60);
constexpr Rgba kBrassDark = rgb(120, 86, 24);
constexpr Rgba kBlood = rgb(130, 10, 10, 220);
constexpr Rgba kHealBlue = rgb(80, 190, 255);

// A tracer w long: a warm glow fading in behind a white-hot head.
void tracer(Canvas& c, double w, double h, Rgba tail) {
  c.clear(kClear);
  const int steps = 8;
  for (int k = 0; k < steps; ++k) {
    const double from = w * k / steps;
    const int a = 30 + 190 * k / steps;
    c.fill_rect(from, 0, w / steps + 0.5, h, rgb(255, 140, 40, a / 3));
    c.fill_rect(from, h / 2 - 1.2, w / steps + 0.5, 2.4, rgb(tail.r, tail.g, tail.b, a));
  }
  c.fill_ellipse(w - 3, h / 2, 3, h / 2 - 0.3, kCore);
}

// A star of `points` spikes of reach r round (cx, cy), turned by `turn`.
void star(Canvas& c, double cx, double cy, int points, double r, double inner, double turn,
          Rgba col) {
  std::vector<double> xy;
  for (int k = 0; k < 2 * points; ++k) {
    const double a = turn + eng::kPi * k / points;
    const double d = k % 2 == 0 ? r : inner;
    xy.push_back(cx + d * std::cos(a));
    xy.push_back(cy + d * std::sin(a));
  }
  c.fill_polygon(xy, col);
}

void paint_projectiles() {
  // Masks turn with the shot; tracers are long enough not to skip a wall.
  sprite(
      "s_assaultbullet", 24, 5, 12, 2.5, 1, [](Canvas& c, int) { tracer(c, 24, 5, kHot); },
      eng::Mask::box(3, 0, 21, 5, true));
  sprite(
      "s_shotbullet", 12, 5, 6, 2.5, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_rect(0, 1, 8, 3, rgb(255, 150, 50, 90));
        c.fill_rect(3, 1.6, 5, 1.8, rgb(255, 210, 120, 170));
        c.fill_circle(9, 2.5, 2.4, kHot);
        c.fill_circle(9.3, 2.5, 1.4, kCore);
      },
      eng::Mask::box(2, 0, 12, 5, true));
  sprite(
      "s_sniperbullet", 44, 5, 22, 2.5, 1,
      [](Canvas& c, int) { tracer(c, 44, 5, rgb(255, 240, 200)); },
      eng::Mask::box(8, 0, 40, 5, true));
  sprite(
      "s_hgunbullet", 14, 5, 7, 2.5, 1, [](Canvas& c, int) { tracer(c, 14, 5, kHot); },
      eng::Mask::box(1, 0, 13, 5, true));
  // The knife's swing: a pale arc sweeping across in four frames.
  sprite(
      "s_knifslas", 40, 48, 12, 24, 4,
      [](Canvas& c, int f) {
        c.clear(kClear);
        const double sweep = -1.1 + 0.55 * f;
        for (int k = 0; k < 5; ++k) {
          const double a0 = sweep - 0.18 * k, a1 = a0 + 0.9;
          const int alpha = 230 - 40 * k;
          for (double a = a0; a < a1; a += 0.08) {
            const double x1 = 12 + 22 * std::cos(a), y1 = 24 + 22 * std::sin(a);
            const double x2 = 12 + 22 * std::cos(a + 0.09), y2 = 24 + 22 * std::sin(a + 0.09);
            c.line(x1, y1, x2, y2, 7 - k, rgb(140, 200, 255, alpha / 3));
            c.line(x1, y1, x2, y2, 4 - 0.6 * k, rgb(240, 248, 255, alpha));
          }
        }
      },
      eng::Mask::box(8, 2, 40, 46, true));
  sprite(
      "s_bullet_shells", 10, 5, 5, 2.5, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_rect(0, 0, 10, 5, kBrassDark);
        c.fill_rect(0.7, 0.7, 8.6, 3.6, kBrass);
        c.fill_rect(1.2, 1, 6, 1.2, rgb(255, 230, 150));
        c.fill_rect(8, 0.7, 1.3, 3.6, rgb(160, 120, 40));  // the rim
      },
      eng::Mask::box(1, 0, 9, 5));
  sprite(
      "s_sniperlazer", 2, 2, 0, 1, 1, [](Canvas& c, int) { c.clear(rgb(255, 30, 20)); },
      eng::Mask::none());
}

void paint_flashes() {
  // Rifle flash: a four-pointed star with a long forward tongue of fire.
  sprite(
      "s_bsprk01", 56, 36, 10, 18, 5,
      [](Canvas& c, int f) {
        c.clear(kClear);
        const double turn = 0.15 * (f - 2);
        star(c, 18, 18, 4, 16 + f % 3 * 2, 4, turn, rgb(255, 150, 40, 190));
        c.fill_polygon({12, 13, 54 - 3.0 * f, 18, 12, 23}, rgb(255, 190, 80, 220));
        star(c, 18, 18, 4, 10, 3, turn + 0.4, kHot);
        c.fill_circle(17, 18, 5, kCore);
      },
      eng::Mask::none());
  // Shotgun flash: a wide, soft-edged fan of fire with sparks in it.
  sprite(
      "s_bspark03", 52, 44, 14, 22, 3,
      [](Canvas& c, int f) {
        c.clear(kClear);
        const double open = 13 + 3 * f;
        for (int layer = 0; layer < 3; ++layer) {
          const double reach = 50 - 9 * layer, half = open * (1 - 0.3 * layer);
          const Rgba col = layer == 0   ? rgb(255, 110, 30, 90)
                           : layer == 1 ? rgb(255, 170, 60, 170)
                                        : rgb(255, 230, 130, 230);
          c.fill_polygon(
              {13, 22 - 3.0, reach - 6, 22 - half, reach, 22, reach - 6, 22 + half, 13, 22 + 3.0},
              col);
        }
        c.fill_circle(16, 22, 5.5, kCore);
        for (int k = 0; k < 6; ++k) {
          const double a = -0.55 + 0.22 * k + 0.07 * f;
          const double d = 26 + (7 * k + 5 * f) % 17;
          c.fill_circle(14 + d * std::cos(a), 22 + d * std::sin(a), 1.3, kCore);
        }
      },
      eng::Mask::none());
  // Handgun flash: a small bright puff.
  sprite(
      "s_hgunflash", 24, 20, 6, 10, 5,
      [](Canvas& c, int f) {
        c.clear(kClear);
        star(c, 10, 10, 5, 8 + f % 2 * 2, 3, 0.3 * f, rgb(255, 170, 50, 210));
        c.fill_circle(10, 10, 4, kHot);
        c.fill_circle(9, 10, 2.2, kCore);
      },
      eng::Mask::none());
}

void paint_smoke_and_blood() {
  sprite(
      "s_smoke01", 40, 40, 20, 20, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_circle(18, 22, 12, rgb(170, 170, 165, 70));
        c.fill_circle(24, 17, 10, rgb(190, 190, 185, 80));
        c.fill_circle(15, 15, 8, rgb(205, 205, 200, 80));
      },
      eng::Mask::none());
  sprite("s_blooddrops01", 24, 24, 12, 12, 1, [](Canvas& c, int) {
    c.clear(kClear);
    const double spots[][3] = {{12, 12, 3}, {6, 8, 1.6}, {17, 6, 1.4}, {18, 17, 2}, {7, 18, 1.2}};
    for (const auto& s : spots) c.fill_circle(s[0], s[1], s[2], kBlood);
  });
}

void paint_heal_up() {
  // A blue ring of light with a cross, drawn large and shrunk by its scale.
  sprite(
      "s_healupblue", 32, 32, 16, 16, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.ring(16, 16, 14, 3, rgb(80, 190, 255, 90));
        c.ring(16, 16, 13, 1.4, rgb(170, 230, 255, 220));
        c.fill_rect(14.2, 8, 3.6, 16, rgb(200, 240, 255, 110));
        c.fill_rect(8, 14.2, 16, 3.6, rgb(200, 240, 255, 110));
        c.ring(16, 16, 8, 0.8, rgb(120, 210, 255, 160));
      },
      eng::Mask::none());
}

// The status panel at the view's top-left corner: cash, zombies left and the
// day, each behind its own icon; the numbers are written right of x 35.
void paint_status_panel() {
  sprite(
      "s_PlyStatBkg", 96, 46, 33, 23, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        hud_plate(c, 96, 46, rgb(90, 255, 90), false);
        // Cash: a coin.
        c.fill_circle(17, 9, 5.5, rgb(120, 90, 10));
        c.fill_circle(17, 9, 4.5, rgb(240, 200, 60));
        c.fill_rect(16.2, 6, 1.6, 6, rgb(120, 90, 10));
        // Zombies left: a green head with dark eyes.
        c.fill_circle(17, 23, 5.5, rgb(20, 40, 20));
        c.fill_circle(17, 23, 4.6, rgb(120, 170, 90));
        c.fill_circle(15.2, 22.2, 1.1, rgb(120, 10, 10));
        c.fill_circle(18.8, 22.2, 1.1, rgb(120, 10, 10));
        // The day: a sun.
        star(c, 17, 37, 8, 6, 3.5, 0, rgb(250, 200, 60));
        c.fill_circle(17, 37, 3.2, rgb(255, 235, 130));
      },
      eng::Mask::none());
}

void paint_ranges() {
  // The droid bug's 200-pixel reach: a faint dashed circle on the ground.
  sprite(
      "s_200radius", 404, 404, 202, 202, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_circle(202, 202, 200, rgb(255, 90, 60, 18));
        for (int k = 0; k < 48; k += 2) {
          const double a0 = 2 * eng::kPi * k / 48, a1 = 2 * eng::kPi * (k + 1) / 48;
          c.line(202 + 200 * std::cos(a0), 202 + 200 * std::sin(a0), 202 + 200 * std::cos(a1),
                 202 + 200 * std::sin(a1), 2, rgb(255, 120, 80, 150));
        }
      },
      eng::Mask::none());
}

}  // namespace

void register_weapon_art() {
  paint_projectiles();
  paint_flashes();
  paint_smoke_and_blood();
  paint_heal_up();
  paint_status_panel();
  paint_ranges();
}

}  // namespace battle::art
