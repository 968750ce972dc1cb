// The rewards room: its backdrop, the cash and gift spinners (one frame per
// gift), the STOP, take and continue buttons, and the green glows.

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/art/art.h"
#include "battle/art/art_scaled.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr Rgba kPanel = rgb(20, 27, 23, 240);
constexpr Rgba kGreen = rgb(90, 220, 90);
constexpr Rgba kDim = rgb(90, 110, 90);
constexpr Rgba kGold = rgb(240, 200, 70);
constexpr Rgba kBrass = rgb(200, 160, 60);
constexpr Rgba kRed = rgb(200, 50, 40);
constexpr Rgba kOlive = rgb(84, 98, 56);

// A soft round glow, white so that the kind's tint colours it.
void glow(Canvas& c, double cx, double cy, double r) {
  c.clear(kClear);
  // Twenty-four discs of one faint white are stacked, shrinking by r / 24 each time. The centre
  // lies under all 24 and the rim under one, so the light builds up inwards without a gradient
  // call.
  for (int k = 24; k >= 1; --k) {
    c.fill_circle(cx, cy, r * k / 24, rgb(255, 255, 255, 8));
  }
}

// --- the gifts, one icon each, centred on (cx, cy) ---

void mine_icon(Canvas& c, double cx, double cy, double r) {
  // The outline is a disc two units wider than the body, drawn first so that only its rim shows.
  // The margin is fixed, so it looks heavier on the small mines of radius 12 than on the one of
  // radius 24.
  c.fill_circle(cx, cy, r + 2, kOutline);
  c.fill_circle(cx, cy, r, rgb(90, 96, 84));
  c.ring(cx, cy, r * 0.65, 3, rgb(60, 64, 56));
  c.fill_circle(cx, cy, r * 0.3, kRed);
}

void ammo_box(Canvas& c, double cx, double cy, Rgba band, int rounds) {
  c.fill_rect(cx - 34, cy - 20, 68, 44, kOutline);
  c.fill_rect(cx - 32, cy - 18, 64, 40, kOlive);
  c.fill_rect(cx - 32, cy - 4, 64, 8, band);
  for (int k = 0; k < rounds; ++k) {
    // The rounds share a span of 52 from cx - 26 to cx + 26: three stand 26 apart, seven about
    // 8.7. The max keeps a single round from dividing by zero; it then stands at the left end.
    const double bx = cx - 26 + k * (52.0 / std::max(1, rounds - 1));
    c.fill_rect(bx - 3, cy - 36, 6, 18, kBrass);
    c.fill_circle(bx, cy - 36, 3, rgb(170, 110, 50));
  }
}

void fence(Canvas& c, double cx, double cy, bool barbed) {
  // Posts start at -36, -14, 8 and 30 and are 6 wide, so the row ends at +36 and sits centred. The
  // wires come after them and so cross in front.
  for (int k = 0; k < 4; ++k) c.fill_rect(cx - 36 + k * 22, cy - 26, 6, 52, kWood);
  c.line(cx - 40, cy - 12, cx + 40, cy - 12, 2, kSteel);
  c.line(cx - 40, cy + 6, cx + 40, cy + 6, 2, kSteel);
  if (barbed) {
    for (int k = 0; k < 7; ++k) {
      // Seven barbs at -36 to +36, one slanted stroke on each wire. Each stroke runs 3 units
      // either side of its wire's height, so moving a wire means moving its barbs too.
      const double bx = cx - 36 + k * 12;
      c.line(bx - 3, cy - 15, bx + 3, cy - 9, 2, kSteel);
      c.line(bx - 3, cy + 3, bx + 3, cy + 9, 2, kSteel);
    }
  } else {
    // Each strand leans 10 to the right and the next starts 10 further on, so the foot of one lies
    // straight below the head of the next.
    for (int k = 0; k < 8; ++k)
      c.line(cx - 36 + k * 10, cy - 20, cx - 26 + k * 10, cy + 18, 1, kSteel);
  }
}

void droid(Canvas& c, double cx, double cy) {
  for (int k = 0; k < 3; ++k) {
    // The legs fan out: on the left they are 14 apart and on the right 10, with the middle one
    // level. They are drawn before the body, which hides where they cross it.
    c.line(cx - 30, cy - 14 + k * 14, cx + 30, cy - 10 + k * 10, 3, kSteelDark);
  }
  c.fill_ellipse(cx, cy, 24, 18, kOutline);
  c.fill_ellipse(cx, cy, 22, 16, kSteel);
  c.fill_circle(cx + 10, cy - 4, 5, kRed);
}

void health(Canvas& c, double cx, double cy) {
  c.fill_rect(cx - 30, cy - 24, 60, 48, kOutline);
  c.fill_rect(cx - 28, cy - 22, 56, 44, rgb(235, 235, 230));
  c.fill_rect(cx - 6, cy - 16, 12, 32, kRed);
  c.fill_rect(cx - 16, cy - 6, 32, 12, kRed);
}

void nuke(Canvas& c, double cx, double cy) {
  c.fill_circle(cx, cy, 26, kOutline);
  c.fill_circle(cx, cy, 24, kHazard);
  c.fill_circle(cx, cy, 5, kOutline);
  for (int k = 0; k < 3; ++k) {
    // The first blade points straight up (-90 degrees, as y grows downwards) and the others follow
    // at 120 degree steps. Each spans 0.5 radians either side of its angle, about 57 degrees,
    // which leaves slightly wider yellow gaps between them.
    const double a = -eng::kPi / 2 + k * 2 * eng::kPi / 3;
    std::vector<double> blade = {cx + 8 * std::cos(a - 0.5),  cy + 8 * std::sin(a - 0.5),
                                 cx + 21 * std::cos(a - 0.5), cy + 21 * std::sin(a - 0.5),
                                 cx + 21 * std::cos(a + 0.5), cy + 21 * std::sin(a + 0.5),
                                 cx + 8 * std::cos(a + 0.5),  cy + 8 * std::sin(a + 0.5)};
    c.fill_polygon(blade, kOutline);
  }
}

void claymore(Canvas& c, double cx, double cy) {
  c.fill_polygon({cx - 32, cy - 12, cx + 32, cy - 12, cx + 26, cy + 14, cx - 26, cy + 14},
                 kOutline);
  c.fill_polygon({cx - 29, cy - 10, cx + 29, cy - 10, cx + 24, cy + 11, cx - 24, cy + 11}, kOlive);
  c.fill_rect(cx - 20, cy + 12, 4, 14, kSteelDark);
  c.fill_rect(cx + 16, cy + 12, 4, 14, kSteelDark);
  c.line(cx - 16, cy - 2, cx + 16, cy - 2, 2, rgb(200, 200, 160));
}

void wrench(Canvas& c, double cx, double cy) {
  c.line(cx - 24, cy + 24, cx + 14, cy - 14, 10, kOutline);
  c.line(cx - 24, cy + 24, cx + 14, cy - 14, 7, kSteel);
  c.fill_circle(cx + 18, cy - 18, 14, kOutline);
  c.fill_circle(cx + 18, cy - 18, 12, kSteel);
  // The jaw's opening is not cut out but painted over in the panel colour, so it has to come after
  // the head. It reaches from above the head down to its centre.
  c.fill_rect(cx + 16, cy - 34, 8, 16, kPanel);
}

// The gift number picks the icon, in the same order as kGifts in day_system.cpp: 7 is the health
// item in both. Reordering one list alone would show a gift other than the one granted. The
// wrench, number 12, is also what a number outside the list draws.
void paint_gift(Canvas& c, int gift, double cx, double cy) {
  switch (gift) {
    case 0:
      mine_icon(c, cx, cy, 24);
      break;
    case 1:
      // Three small mines 24 apart, the middle one raised to cy - 10 and the outer two lowered to
      // cy + 8, so they form a triangle.
      for (int k = 0; k < 3; ++k) mine_icon(c, cx - 24 + k * 24, cy + (k == 1 ? -10 : 8), 12);
      break;
    case 2:
      ammo_box(c, cx, cy, kGold, 7);
      break;
    case 3:
      droid(c, cx, cy);
      break;
    case 4:
      fence(c, cx, cy, true);
      break;
    case 5:
      fence(c, cx, cy, false);
      break;
    case 6:
      ammo_box(c, cx, cy, kSteel, 4);
      break;
    case 7:
      health(c, cx, cy);
      break;
    case 8:
      nuke(c, cx, cy);
      break;
    case 9:
      ammo_box(c, cx, cy, kRed, 5);
      break;
    case 10:
      ammo_box(c, cx, cy, rgb(80, 140, 220), 3);
      break;
    case 11:
      claymore(c, cx, cy);
      break;
    default:
      wrench(c, cx, cy);
      break;
  }
}

}  // namespace

void register_rewards_art() {
  // The backdrop: a dark room with a gold banner for the title and two bays.
  sprite("s_daycomp_bkg", 784, 512, 0, 0, 1, [](Canvas& c, int) {
    c.clear(rgb(16, 22, 18));
    for (int k = 0; k < 16; ++k) c.fill_rect(0, k * 32, 784, 1, rgb(24, 32, 27));
    // Three nested boxes, centred on x = 392: a 2 unit outline, then gold, then a dark inside that
    // leaves a gold border 3 units wide.
    c.fill_rect(272, 14, 240, 36, kOutline);
    c.fill_rect(274, 16, 236, 32, kGold);
    c.fill_rect(277, 19, 230, 26, rgb(36, 30, 14));
    c.fill_rect(60, 96, 664, 2, faded(kGold, 90));
    c.fill_rect(60, 420, 664, 2, faded(kGold, 90));
  });
  // The cash drum: the amount shows in the window, notes roll under it.
  sprite("s_rewardsframe", 260, 170, 130, 85, 8, [](Canvas& c, int f) {
    framed_panel(c, 260, 170, kGold, kPanel);
    c.fill_rect(16, 20, 228, 84, rgb(10, 14, 12));
    c.fill_rect(16, 112, 228, 44, rgb(10, 14, 12));
    for (int k = -1; k < 4; ++k) {
      // Eight frames of 1.75 add up to 14, exactly the gap between two notes, so the last frame
      // runs into the first without a jump. Changing the frame count or the gap means changing the
      // step as well.
      const double by = 108 + k * 14 + f * 1.75;
      // Notes are skipped whole, not clipped. The slot covers 112 to 156 and a note is 8 high, so
      // 148 is the lowest top that still fits.
      if (by < 112 || by > 148) continue;
      c.fill_rect(28, by, 204, 8, rgb(70, 120, 60));
      c.fill_circle(130, by + 4, 3, rgb(150, 200, 120));
    }
    c.fill_rect(16, 108, 228, 3, kGold);
    c.fill_rect(16, 156, 228, 3, kGold);
  });
  // The gift drum: one gift per frame, in the gift table's order.
  sprite("s_giftsframe", 260, 170, 130, 85, 13, [](Canvas& c, int f) {
    framed_panel(c, 260, 170, kGold, kPanel);
    // The window ends above the gift's caption, which is written under it.
    c.fill_rect(16, 16, 228, 108, rgb(10, 14, 12));
    c.fill_rect(16, 124, 228, 3, kGold);
    constexpr double kIconScale = 1.35;
    ScaledCanvas big(c, kIconScale);
    // The scaled canvas enlarges positions as well as sizes, so the centre is divided by the scale
    // first and lands on (130, 76). In this window an icon may reach about 44 units above its
    // centre and 35 below before it touches the edges.
    paint_gift(big, f, 130 / kIconScale, 76 / kIconScale);
  });
  sprite("s_rewardstop", 180, 56, 90, 28, 2,
         [](Canvas& c, int f) { push_button(c, 180, 56, f == 0 ? kRed : kDim); });
  sprite("s_TakeRewardButton", 280, 60, 140, 30, 3, [](Canvas& c, int f) {
    // Frame 0 is grey, 1 bright green and 2 a darker green.
    push_button(c, 280, 60, f == 2 ? rgb(40, 160, 50) : f == 1 ? kGreen : rgb(50, 60, 54));
  });
  sprite("s_daycomp_cont", 150, 40, 75, 20, 1,
         [](Canvas& c, int) { push_button(c, 150, 40, rgb(60, 70, 64)); });
  sprite("s_greenlight01", 300, 300, 150, 150, 1, [](Canvas& c, int) { glow(c, 150, 150, 148); });
  sprite("s_greenLightEffect", 360, 140, 180, 70, 1, [](Canvas& c, int) {
    c.clear(kClear);
    // The same stacking as in glow, with ellipses. The largest stops 2 units inside each edge, so
    // the light is not cut off by the sprite's border.
    for (int k = 24; k >= 1; --k) {
      c.fill_ellipse(180, 70, 178.0 * k / 24, 68.0 * k / 24, rgb(255, 255, 255, 9));
    }
  });
}

}  // namespace battle::art
