// The metal gate and door from above. The gate is two steel posts 160 px
// apart with a hazard sill; placed, it holds two wings hinged at the posts
// that meet in the middle. The door is a post with one leaf hinged at it.
// A ghost shows the whole thing closed, so the player sees what it covers.

#include "items/barriers/art_wear.h"
#include "items/common/art_kit.h"
#include "items/gates/gates.h"

namespace items {

using namespace items::art;

namespace {

constexpr int kGateW = 24, kGateH = 176;  // posts at 8 and 168: 80 px off the middle
constexpr int kWingW = 12, kWingH = 84;   // hinged at (6, 2), reaching 80 px
constexpr int kDoorW = 20, kDoorH = 96;   // hinged at (10, 8)
constexpr int kLeafW = 10, kLeafH = 84;

// A steel leaf from (x, y0) to (x, y1), with cross bars.
void leaf(Canvas& c, double x, double y0, double y1, double w) {
  box(c, x - w / 2, y0, w, y1 - y0, kSteel);
  for (double y = y0 + 6; y < y1 - 3; y += 8)
    c.line(x - w / 2 + 1, y, x + w / 2 - 1, y, 1.2, kSteelDark);
}

void square_post(Canvas& c, double x, double y, double s) {
  box(c, x - s / 2, y - s / 2, s, s, rgb(60, 64, 72));
  c.fill_rect(x - s / 2 + 2, y - s / 2 + 2, s - 4, 2, rgb(120, 126, 134));
}

// A sprite hinged at (ox, oy) whose box mask turns with it.
void hinged(const char* name, int w, int h, double ox, double oy, int frames,
            eng::SpritePainter paint) {
  sprite(name, w, h, ox, oy, frames, std::move(paint), eng::Mask::box(1, 0, w - 1, h, true));
}

}  // namespace

void register_gate_art() {
  item_sprite("s_it_metgate", kGateW, kGateH, 20, 170, true, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    if (f == 0) {
      leaf(c, 12, 10, 87, 8);
      leaf(c, 12, 89, 166, 8);
    }
    c.fill_rect(10, 12, 4, 152, f == 0 ? kClear : rgb(90, 84, 40, 150));
    for (double y = 16; y < 160; y += 16) c.fill_rect(10, y, 4, 6, faded(kHazard, 170));
    square_post(c, 12, 8, 16);
    square_post(c, 12, 168, 16);
  });
  hinged("s_it_metgatepart", kWingW, kWingH, 6, 2, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    leaf(c, 6, 2, 82, 8);
    c.fill_rect(2, 74, 8, 8, kHazard);
    c.fill_circle(6, 4, 3, kSteelDark);
    wear(c, kWingW, kWingH, f, 6);
  });
  hinged("s_it_metdoor", kDoorW, kDoorH, 10, 8, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    if (f == 0) leaf(c, 10, 8, 88, 7);
    square_post(c, 10, 7, 13);
    square_post(c, 10, 89, 9);
  });
  hinged("s_it_metdoorpart", kLeafW, kLeafH, 5, 2, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    leaf(c, 5, 2, 82, 7);
    c.fill_circle(5, 64, 2.2, kHazard);
    wear(c, kLeafW, kLeafH, f, 6);
  });
}

}  // namespace items
