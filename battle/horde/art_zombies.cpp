// Zombies and what is left of them, seen from above and facing right.
// Pale grey-green skin and arms held straight out in front set them apart
// from the squad at a glance; the light palette lets the poison and fire
// tints show.

#include <cmath>
#include <functional>

#include "battle/art/art.h"
#include "battle/art/art_figure.h"
#include "battle/art/art_scaled.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr double kMid = kFigureMid;
constexpr double kScale = kFigureScale;

constexpr Rgba kEdge = rgb(34, 40, 30);
constexpr Rgba kSkin = rgb(184, 204, 158);
constexpr Rgba kSkinDark = rgb(128, 148, 108);
constexpr Rgba kRags = rgb(156, 124, 156);
constexpr Rgba kRagsDark = rgb(104, 78, 104);
constexpr Rgba kBlood = rgb(156, 20, 20);
constexpr Rgba kBloodDark = rgb(96, 10, 10);
constexpr Rgba kIce = rgb(190, 235, 255, 220);

void limb(Canvas& c, double x1, double y1, double x2, double y2, double w, Rgba fill) {
  outlined_limb(c, x1, y1, x2, y2, w, fill, kEdge);
}

void disc(Canvas& c, double x, double y, double r, Rgba fill) {
  outlined_disc(c, x, y, r, fill, kEdge);
}

// A shambling zombie; `sway` swings the arms, `lunge` pushes the head forward.
void paint_zombie(Canvas& c, double sway, double lunge) {
  c.fill_ellipse(kMid - 2 + sway, kMid - 6.5, 4.5, 3, rgb(50, 44, 40));
  c.fill_ellipse(kMid - 2 - sway, kMid + 6.5, 4.5, 3, rgb(50, 44, 40));
  // Torn shirt, with a bloody rent.
  c.fill_ellipse(kMid - 2, kMid, 8.6, 12, kEdge);
  c.fill_ellipse(kMid - 2, kMid, 7.6, 11, kRags);
  c.fill_polygon({kMid - 9, kMid + 4, kMid - 5, kMid + 11, kMid - 3, kMid + 6}, kRagsDark);
  c.fill_circle(kMid - 3, kMid - 4, 3, kBlood);
  // Arms out straight ahead, hands clawing.
  const double ly = kMid - 7 + sway * 0.4, ry = kMid + 7 - sway * 0.4;
  limb(c, kMid, kMid - 8, kMid + 16 + sway, ly, 4, kSkin);
  limb(c, kMid, kMid + 8, kMid + 16 - sway, ry, 4, kSkin);
  disc(c, kMid + 17 + sway, ly, 2.6, kSkinDark);
  disc(c, kMid + 17 - sway, ry, 2.6, kSkinDark);
  // Bare, lolling head with a patch of hair and dark eyes.
  disc(c, kMid + 1 + lunge, kMid, 6.2, kSkin);
  c.fill_circle(kMid - 1.5 + lunge, kMid - 1.5, 3, rgb(96, 104, 82));
  c.fill_circle(kMid + 5 + lunge, kMid - 2.2, 1.1, rgb(70, 0, 0));
  c.fill_circle(kMid + 5 + lunge, kMid + 2.2, 1.1, rgb(70, 0, 0));
}

void paint_run(Canvas& c, int f, int frames) {
  c.clear(kClear);
  paint_zombie(c, 3 * std::sin(2 * eng::kPi * f / frames), 0);
}

void paint_bite(Canvas& c, int f, int frames) {
  c.clear(kClear);
  const double t = std::sin(eng::kPi * f / frames);
  paint_zombie(c, -1.5 * t, 4 * t);
  if (t > 0.5) c.fill_ellipse(kMid + 8 + 4 * t, kMid, 1.8, 3, rgb(60, 0, 0));  // open jaw
}

void paint_frozen(Canvas& c, int f) {
  c.clear(kClear);
  paint_zombie(c, f ? 2 : -2, 0);
  // An icy crust over it.
  c.fill_ellipse(kMid + 3, kMid, 16, 16, rgb(150, 215, 255, 120));
  for (int k = 0; k < 6; ++k) {
    const double a = k * eng::kPi / 3 + f * 0.5;
    c.line(kMid + 3, kMid, kMid + 3 + 16 * std::cos(a), kMid + 16 * std::sin(a), 1.8, kIce);
  }
  c.ring(kMid + 3, kMid, 16, 1.6, rgb(235, 250, 255, 230));
}

// Falling backwards: the body tips over and spreads, blood seeps out.
void paint_dying(Canvas& c, int f, int frames) {
  c.clear(kClear);
  const double t = static_cast<double>(f) / (frames - 1);
  c.fill_ellipse(kMid - 6 * t, kMid, 10 + 8 * t, 10 + 4 * t,
                 rgb(110, 14, 14, static_cast<int>(170 * t)));
  const double back = -8 * t;
  c.fill_ellipse(kMid - 2 + back, kMid, 8.6 + 2 * t, 12, kEdge);
  c.fill_ellipse(kMid - 2 + back, kMid, 7.6 + 2 * t, 11, kRags);
  c.fill_circle(kMid - 3 + back, kMid - 4, 3, kBlood);
  const double arms = 16 - 10 * t;
  limb(c, kMid + back, kMid - 8, kMid + back + arms, kMid - 8 - 8 * t, 4, kSkin);
  limb(c, kMid + back, kMid + 8, kMid + back + arms, kMid + 8 + 8 * t, 4, kSkin);
  disc(c, kMid - 12 * t + 1, kMid, 6.2 - t, kSkin);
}

void paint_dead(Canvas& c) {
  c.clear(kClear);
  c.fill_ellipse(kMid - 6, kMid + 1, 18, 13, rgb(110, 14, 14, 180));
  c.fill_ellipse(kMid - 2, kMid, 10.6, 12, kEdge);
  c.fill_ellipse(kMid - 2, kMid, 9.6, 11, kRags);
  limb(c, kMid - 2, kMid - 8, kMid + 6, kMid - 17, 4, kSkin);
  limb(c, kMid - 2, kMid + 8, kMid + 4, kMid + 18, 4, kSkin);
  disc(c, kMid - 12, kMid + 1, 5, kSkin);
  c.fill_circle(kMid - 3, kMid - 3, 3.5, kBloodDark);
}

// Charred to a black husk; seven variants of the sprawl.
void paint_nuked(Canvas& c, int f) {
  c.clear(kClear);
  const double a = f * 0.9;
  c.fill_ellipse(kMid, kMid, 18, 15, rgb(40, 36, 32, 150));
  c.fill_ellipse(kMid - 2, kMid, 7.5, 10.5, rgb(30, 26, 24));
  c.line(kMid, kMid - 7, kMid + 10 * std::cos(a) + 6, kMid - 14, 4, rgb(44, 40, 36));
  c.line(kMid, kMid + 7, kMid + 8 * std::sin(a) + 6, kMid + 15, 4, rgb(44, 40, 36));
  c.fill_circle(kMid + 3, kMid, 5.5, rgb(56, 50, 44));
  c.fill_circle(kMid + 5, kMid - 1.5, 1.3, rgb(240, 130, 40));  // embers
  c.fill_circle(kMid - 4, kMid + 4, 1.3, rgb(240, 130, 40));
}

void piece(const char* name, int w, int h, std::function<void(Canvas&)> paint) {
  sprite(name, static_cast<int>(w * kScale), static_cast<int>(h * kScale), w * kScale / 2,
         h * kScale / 2, 1, [paint = std::move(paint)](Canvas& c, int) {
           c.clear(kClear);
           ScaledCanvas scaled(c, kScale);
           paint(scaled);
         });
}

}  // namespace

void register_zombie_art() {
  figure("s_z01_run", 8, [](Canvas& c, int f) { paint_run(c, f, 8); });
  figure("s_z01_biting", 6, [](Canvas& c, int f) { paint_bite(c, f, 6); });
  figure("s_z01_Frozen", 2, [](Canvas& c, int f) { paint_frozen(c, f); });
  // One mask for every look, so a change of sprite never moves its outline.
  figure(
      "s_z01_mask", 1, [](Canvas& c, int) { c.clear(kClear); }, eng::Mask::box(13, 12, 35, 36));
  // Claw marks where a bite lands.
  sprite(
      "s_z01bite", 28, 28, 14, 14, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        for (int k = -1; k <= 1; ++k) {
          c.line(7, 14 + 6 * k - 4, 21, 14 + 6 * k + 4, 2.4, rgb(200, 30, 30, 200));
        }
      },
      eng::Mask::box(2, 2, 26, 26));
  figure("s_z01_die", 8, [](Canvas& c, int f) { paint_dying(c, f, 8); });
  figure("s_z01_dead", 1, [](Canvas& c, int) { paint_dead(c); });
  figure("s_z01_nuked", 7, [](Canvas& c, int f) { paint_nuked(c, f); });

  piece("s_z01_head", 16, 16, [](Canvas& c) {
    disc(c, 8.5, 8, 5.2, kSkin);
    c.fill_circle(6.5, 6.5, 2.4, rgb(96, 104, 82));
    c.fill_circle(3.5, 10, 2.6, kBlood);
  });
  auto arm_or_limb = [](Rgba cloth) {
    return [cloth](Canvas& c) {
      limb(c, 3, 5, 14, 5, 4, cloth);
      limb(c, 14, 5, 20, 5, 3.4, kSkin);
      c.fill_circle(3, 5, 2.6, kBlood);
    };
  };
  piece("s_z01_limb01", 24, 10, arm_or_limb(kRags));
  piece("s_z01_limb02", 24, 10, arm_or_limb(kRagsDark));
  piece("s_z01_arm", 24, 10, arm_or_limb(kSkin));
  piece("s_z01_leg", 24, 10, [](Canvas& c) {
    limb(c, 3, 5, 17, 5, 5, rgb(74, 70, 86));
    c.fill_ellipse(19.5, 5, 3.6, 3, rgb(50, 44, 40));
    c.fill_circle(3, 5, 3, kBlood);
  });
}

}  // namespace battle::art
