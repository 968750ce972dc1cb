// The mines, seen from above: round casings told apart by colour and by the
// mark on top; the trip wire and the claymore by their shapes.

#include <cmath>

#include "engine/core/geometry.h"
#include "items/common/art_kit.h"
#include "items/mines/blast_shows.h"
#include "items/mines/mines.h"

namespace items {

using namespace items::art;

namespace {

// The standard mine and the mini mine share these two colours, so they differ by size and by the
// mark on top.
const Rgba kOlive = rgb(86, 98, 54), kOliveRim = rgb(128, 138, 86);

// A round mine: casing, bolts, and a mark painted by `top`.
template <class Top>
void round_mine(const char* name, int size, Rgba body, Rgba rim, Top top) {
  // The painter captures by value, so it carries its own copies of the colours and of `top` and
  // needs nothing from this call once it returns.
  item_sprite(name, size, size, size - 4, size - 4, false, 1, [=](Canvas& c, int) {
    c.clear(kClear);
    // Every radius comes from the half size, so one recipe fits all casings: size 30 gives m = 15,
    // a casing of 14 and bolts at 10.5; size 20 gives 10, 9 and 5.5. The mark goes on last, over
    // casing and bolts.
    const double m = size / 2.0;
    casing(c, m, m, m - 1, body, rim);
    bolts(c, m, m, m - 4.5, 4, kOutline);
    top(c, m);
  });
}

void cloud(const char* name, Rgba colour) {
  sprite(name, 64, 64, 32, 32, 1, [colour](Canvas& c, int) {
    c.clear(kClear);
    // Seven puffs 0.9 radians apart make 6.3, about one full turn, so they ring the middle evenly.
    // They reach 12 + 12 = 24 px from the centre, inside the picture's 32.
    for (int k = 0; k < 7; ++k) {
      const double a = k * 0.9;
      c.fill_circle(32 + 12 * std::cos(a), 32 + 12 * std::sin(a), 12, faded(colour, 70));
    }
    c.fill_circle(32, 32, 14, faded(colour, 110));
  });
}

}  // namespace

// Registers the blast pictures as well, so one call covers both sets.
void register_mine_art() {
  register_blast_art();
  round_mine("s_item_mine", 30, kOlive, kOliveRim, [](Canvas& c, double m) {
    c.fill_circle(m, m, 5, kOutline);
    c.fill_circle(m, m, 3.8, rgb(210, 40, 30));
  });
  round_mine("s_item_minimine", 20, kOlive, kOliveRim,
             [](Canvas& c, double m) { c.fill_circle(m, m, 3, rgb(240, 200, 40)); });
  round_mine("s_item_mininuke", 36, rgb(230, 190, 30), rgb(250, 225, 90), [](Canvas& c, double m) {
    // The trefoil of radiation: three black blades round a hub.
    for (int k = 0; k < 3; ++k) {
      // y runs down the picture, so -90 degrees points the first blade up; the others follow at 30
      // and 150.
      const double a = eng::kPi * 2 * k / 3 - eng::kPi / 2;
      std::vector<double> xy = {m, m};
      // Seven rim points 0.17 radians apart span 1.02, about 58 degrees, so blades and gaps come
      // out nearly equal. The list already starts with the centre, which makes the polygon a
      // wedge.
      for (int s = -3; s <= 3; ++s) {
        const double b = a + s * 0.17;
        xy.push_back(m + 11 * std::cos(b));
        xy.push_back(m + 11 * std::sin(b));
      }
      c.fill_polygon(xy, kOutline);
    }
    // A disc in the casing's colour cuts the blades off from the centre and leaves a 1.3 px ring
    // round the dark dot.
    c.fill_circle(m, m, 3.5, rgb(230, 190, 30));
    c.fill_circle(m, m, 2.2, kOutline);
  });
  round_mine("s_item_freezemine", 30, rgb(90, 160, 220), rgb(200, 235, 255),
             [](Canvas& c, double m) {
               // Each stroke crosses the whole mark, so three of them 60 degrees apart give six
               // arms.
               for (int k = 0; k < 3; ++k) {
                 const double a = eng::kPi * k / 3;
                 c.line(m - 8 * std::cos(a), m - 8 * std::sin(a), m + 8 * std::cos(a),
                        m + 8 * std::sin(a), 2, rgb(255, 255, 255));
               }
               c.fill_circle(m, m, 2, rgb(255, 255, 255));
             });
  round_mine("s_item_poisionmine", 30, rgb(70, 140, 40), rgb(150, 210, 80),
             [](Canvas& c, double m) {
               // Three drops round a dark core.
               for (int k = 0; k < 3; ++k) {
                 // The extra 30 degrees puts the drops at 30, 150 and 270, one on top and two
                 // below.
                 const double a = eng::kPi * 2 * k / 3 + eng::kPi / 6;
                 c.fill_circle(m + 6 * std::cos(a), m + 6 * std::sin(a), 3.2, rgb(200, 60, 200));
               }
               c.fill_circle(m, m, 2.5, kOutline);
             });
  round_mine("s_item_blademine", 30, rgb(120, 126, 134), rgb(190, 196, 204),
             [](Canvas& c, double m) {
               // Each blade is a lopsided triangle: its tip is 11 px out, its other corner 8 px
               // out and 0.6 radians further round, which gives the pinwheel its sense of turning.
               for (int k = 0; k < 4; ++k) {
                 const double a = eng::kPi * k / 2;
                 c.fill_polygon({m, m, m + 11 * std::cos(a), m + 11 * std::sin(a),
                                 m + 8 * std::cos(a + 0.6), m + 8 * std::sin(a + 0.6)},
                                rgb(235, 240, 245));
               }
               c.fill_circle(m, m, 3, kOutline);
             });
  round_mine("s_item_firemine", 30, rgb(170, 40, 20), rgb(230, 110, 40), [](Canvas& c, double m) {
    // The numbers are x, y pairs round the flame, from bottom left over three tongues to bottom
    // right.
    c.fill_polygon({m - 6, m + 6, m - 7, m - 1, m - 3, m + 1, m - 2, m - 8, m + 2, m - 2, m + 4,
                    m - 5, m + 7, m + 1, m + 6, m + 6},
                   rgb(255, 190, 40));
    c.fill_ellipse(m, m + 3, 3, 3, rgb(255, 240, 160));
  });

  // Trip wire: a stake box with a blinking lamp and its wire run out to
  // its right (downwards in the picture).
  item_sprite("s_item_tripwire", 40, 40, 22, 22, false, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    c.line(20, 20, 20, 39, 1.4, rgb(200, 200, 190));
    c.fill_circle(20, 38, 2, rgb(120, 120, 110));
    // Painted after the wire, the box hides its upper end, so the wire seems to come out from
    // under it at y = 27.
    box(c, 12, 13, 16, 14, rgb(92, 100, 64));
    c.fill_rect(14, 15, 12, 3, kHazard);
    c.fill_circle(20, 22, 2.6, f == 0 ? rgb(255, 40, 30) : rgb(90, 20, 20));
  });
  // Claymore: a curved slab bowed towards its front, with its lamp.
  item_sprite("s_item_claymore", 32, 32, 18, 28, true, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    std::vector<double> xy;
    for (int k = 0; k <= 8; ++k) {
      const double a = -0.9 + 1.8 * k / 8;
      xy.push_back(8 + 14 * std::cos(a));
      xy.push_back(16 + 14 * std::sin(a));
    }
    // The back edge is the same arc moved 6 px left and walked in reverse; walked the same way as
    // the front, the outline would cross itself.
    for (int k = 8; k >= 0; --k) {
      const double a = -0.9 + 1.8 * k / 8;
      xy.push_back(2 + 14 * std::cos(a));
      xy.push_back(16 + 14 * std::sin(a));
    }
    c.fill_polygon(xy, kOutline);
    c.line(17, 5, 22, 16, 4, rgb(96, 110, 60));
    c.line(22, 16, 17, 27, 4, rgb(96, 110, 60));
    c.line(21, 9, 23, 16, 1.5, rgb(230, 200, 60));
    // The lamp ends at x = 15.4, just behind the middle of the slab's back edge at 16.
    c.fill_circle(13, 16, 2.4, f == 0 ? rgb(255, 40, 30) : rgb(90, 20, 20));
  });

  cloud("s_FreezeSmoke", rgb(200, 235, 255));
  cloud("s_PoisionSmoke", rgb(110, 200, 60));
}

}  // namespace items
