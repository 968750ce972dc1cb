// Fences and walls from above: long pieces across the way the soldier faced
// (top to bottom in the picture), each in its own material.

#include "items/barriers/art_wear.h"
#include "items/barriers/barriers.h"
#include "items/common/art_kit.h"

namespace items {

using namespace items::art;

namespace {

// A post seen from above.
void post(Canvas& c, double x, double y, double r, Rgba colour) {
  c.fill_circle(x, y, r + 1, kOutline);
  c.fill_circle(x, y, r, colour);
}

}  // namespace

void register_barrier_art() {
  // Wood spike: a beam with sharpened stakes pointing forward.
  item_sprite("s_item_woodspike", 24, 64, 14, 58, true, 7, [](Canvas& c, int f) {
    c.clear(kClear);
    for (int k = 0; k < 6; ++k) {
      const double y = 7 + k * 10;
      c.fill_polygon({6, y - 4, 23, y, 6, y + 4}, kOutline);
      c.fill_polygon({7, y - 2.8, 21, y, 7, y + 2.8}, rgb(196, 150, 90));
    }
    box(c, 2, 1, 8, 62, kWood);
    c.line(6, 3, 6, 61, 1, kWoodDark);
    wear(c, 24, 64, f, 7);
  });
  // Wire fence: thin posts with a light mesh between them.
  item_sprite("s_item_wirefence", 12, 48, 8, 44, true, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    for (int k = 0; k < 8; ++k) {
      const double y = 3 + k * 6;
      c.line(3, y, 9, y + 6, 1, rgb(200, 205, 210));
      c.line(9, y, 3, y + 6, 1, rgb(200, 205, 210));
    }
    c.line(6, 2, 6, 46, 1.2, rgb(160, 165, 170));
    for (double y : {3.0, 24.0, 45.0}) post(c, 6, y, 2.4, kSteelDark);
    wear(c, 12, 48, f, 6);
  });
  // Barbed fence: a wire with barbs on every post, in rust red.
  item_sprite("s_item_barbedfence", 16, 60, 10, 56, true, 7, [](Canvas& c, int f) {
    c.clear(kClear);
    c.line(6, 2, 6, 58, 1.6, rgb(120, 70, 50));
    c.line(10, 2, 10, 58, 1.6, rgb(120, 70, 50));
    for (int k = 0; k < 9; ++k) {
      const double y = 5 + k * 6.3;
      c.line(3, y - 2, 13, y + 2, 1.4, rgb(200, 190, 180));
      c.line(3, y + 2, 13, y - 2, 1.4, rgb(200, 190, 180));
    }
    for (double y : {3.0, 30.0, 57.0}) post(c, 8, y, 2.6, rgb(80, 50, 36));
    wear(c, 16, 60, f, 7);
  });
  // Bricks: a wall of red bricks in staggered courses.
  item_sprite("s_it_brick", 14, 44, 12, 42, true, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    c.fill_rect(0, 0, 14, 44, kOutline);
    for (int row = 0; row < 2; ++row) {
      for (int k = 0; k < 6; ++k) {
        const double y = 1 + k * 7 + (row ? 3.5 : 0);
        if (y + 6 > 43) continue;
        c.fill_rect(1 + row * 6.5, y, 5.5, 6, rgb(172, 64, 44));
      }
    }
    c.fill_rect(1, 1, 12, 2.5, rgb(190, 84, 60));
    wear(c, 14, 44, f, 6);
  });
  // Wood wall: planks laid across, with nail heads.
  item_sprite("s_it_woodwall", 14, 44, 12, 42, true, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    box(c, 0, 0, 14, 44, kWood);
    for (int k = 1; k < 4; ++k) c.line(1, k * 11, 13, k * 11, 1, kWoodDark);
    for (int k = 0; k < 4; ++k) {
      c.fill_circle(4, 5.5 + k * 11, 0.9, kOutline);
      c.fill_circle(10, 5.5 + k * 11, 0.9, kOutline);
    }
    wear(c, 14, 44, f, 5);
  });
  // Cement wall: a grey slab with a darker edge and joints.
  item_sprite("s_it_cemwall", 16, 42, 14, 40, true, 5, [](Canvas& c, int f) {
    c.clear(kClear);
    box(c, 0, 0, 16, 42, kConcrete);
    c.fill_rect(2, 2, 4, 38, rgb(150, 150, 142));
    c.line(1, 14, 15, 14, 1, kConcreteDark);
    c.line(1, 28, 15, 28, 1, kConcreteDark);
    wear(c, 16, 42, f, 5);
  });
}

}  // namespace items
