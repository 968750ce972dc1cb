// The metal gate and door from above: steel posts with closed leaves
// between them, the gate's two wings meeting in the middle.

#include "items/common/art_kit.h"
#include "items/gates/gates.h"

namespace items {

using namespace items::art;

namespace {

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

}  // namespace

void register_gate_art() {
  item_sprite("s_it_metgate", 24, 156, 20, 150, true, 1, [](Canvas& c, int) {
    c.clear(kClear);
    leaf(c, 12, 10, 77, 8);
    leaf(c, 12, 79, 146, 8);
    c.fill_rect(8, 72, 8, 12, kHazard);
    c.line(8, 78, 16, 78, 1.5, kOutline);
    square_post(c, 12, 8, 16);
    square_post(c, 12, 148, 16);
  });
  item_sprite("s_it_metdoor", 20, 96, 16, 90, true, 1, [](Canvas& c, int) {
    c.clear(kClear);
    leaf(c, 10, 8, 88, 7);
    c.fill_circle(10, 70, 2.2, kHazard);
    square_post(c, 10, 7, 13);
    square_post(c, 10, 89, 13);
  });
}

}  // namespace items
