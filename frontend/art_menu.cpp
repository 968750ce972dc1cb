// The main menu's pictures: the colony at night behind the title, and the
// start button's three faces.

#include <cmath>
#include <vector>

#include "battle/art/art.h"
#include "frontend/art_menu.h"

namespace frontend {

using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;

// The background's origin (392, 256) is the middle of its 784 by 512 picture, so the menu
// controller, which places it at the view's corner plus the same offsets, makes it start right at
// that corner.
void register_menu_art() {
  namespace art = battle::art;
  art::sprite("s_mainmenuBKG", 784, 512, 392, 256, 1, [](Canvas& c, int) {
    c.clear(rgb(12, 18, 24));
    for (int k = 0; k < 8; ++k) {
      c.fill_rect(0, 300 + k * 26, 784, 26, rgb(18 + k * 3, 22 + k * 3, 18 + k * 2));
    }
    c.fill_circle(640, 90, 40, rgb(225, 230, 210));  // the moon
    c.fill_circle(626, 80, 8, rgb(200, 205, 190));
    c.fill_circle(652, 104, 5, rgb(200, 205, 190));
    // The colony's wall with its closed gate, and a watch tower.
    c.fill_rect(0, 300, 784, 50, rgb(60, 62, 58));
    c.fill_rect(0, 300, 784, 6, rgb(96, 98, 92));
    // Battlements: each block rises 8 pixels above the wall's top at 300 and overlaps it by 2. The
    // last one, k = 24, starts at 770 and runs past the right edge.
    for (int k = 0; k < 25; ++k) c.fill_rect(k * 32 + 2, 292, 20, 10, rgb(60, 62, 58));
    c.fill_rect(330, 306, 124, 44, rgb(36, 38, 34));
    c.fill_rect(336, 312, 54, 38, art::kSteelDark);
    c.fill_rect(394, 312, 54, 38, art::kSteelDark);
    c.fill_rect(120, 200, 50, 100, rgb(52, 54, 50));
    c.fill_rect(110, 190, 70, 14, rgb(80, 82, 76));
    c.fill_polygon({170, 196, 430, 140, 430, 230}, rgb(250, 240, 180, 28));  // searchlight
    // Figures shambling towards the wall.
    for (int k = 0; k < 7; ++k) {
      const double zx = 70 + k * 108, zy = 420 + (k % 3) * 22;
      c.fill_ellipse(zx, zy, 9, 12, rgb(70, 100, 60));
      c.fill_circle(zx, zy - 16, 6, rgb(100, 130, 80));
      c.line(zx - 6, zy - 6, zx - 16, zy - 12, 3, rgb(70, 100, 60));
      c.line(zx + 6, zy - 6, zx + 16, zy - 12, 3, rgb(70, 100, 60));
    }
    c.fill_rect(196, 40, 392, 4, rgb(240, 200, 70));
    c.fill_rect(196, 150, 392, 4, rgb(240, 200, 70));
  });
  art::sprite("s_menu_start", 300, 70, 150, 35, 3, [](Canvas& c, int f) {
    // The frames follow o_menu_start's image_index: 1 is pressed, 2 continues a saved game, 0 is a
    // new game.
    const Rgba fill = f == 1 ? rgb(30, 90, 36) : f == 2 ? rgb(40, 120, 160) : rgb(40, 150, 50);
    c.clear(rgb(0, 0, 0, 0));
    c.fill_rect(0, 0, 300, 70, art::kOutline);
    c.fill_rect(3, 3, 294, 64, rgb(fill.r / 2, fill.g / 2, fill.b / 2));
    // The face leaves the bottom 8 pixels of the half-bright layer showing as a raised edge. In
    // frame 1 it covers all 64, so the button looks pushed in.
    c.fill_rect(3, 3, 294, f == 1 ? 64 : 56, fill);
    c.fill_rect(8, 6, 284, 4, rgb(255, 255, 255, 60));
    // A star on the left of the words.
    std::vector<double> star;
    // Ten corners 36 degrees apart, alternating between radius 20 and 8, make a five-pointed star.
    // The first angle is -90 degrees, which puts a tip straight up at (40, 13).
    for (int k = 0; k < 10; ++k) {
      const double a = -3.14159265358979 / 2 + k * 3.14159265358979 / 5;
      const double r = k % 2 ? 8 : 20;
      star.push_back(40 + r * std::cos(a));
      star.push_back(33 + r * std::sin(a));
    }
    c.fill_polygon(star, rgb(240, 200, 70));
  });
}

}  // namespace frontend
