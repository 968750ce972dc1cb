// The menus' pictures: the splash, the colony at night behind the title, the
// start button's three faces and star, the other buttons and the questions.

#include <cmath>
#include <vector>

#include "battle/art/art.h"
#include "frontend/menu/art_menu.h"

namespace frontend {

using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;

constexpr double kPi = 3.14159265358979;

// Paints from back to front: each later shape covers the earlier ones, so the order of the calls
// is part of the picture.
void paint_splash() {
  namespace art = battle::art;
  art::sprite("s_splash", 784, 512, 392, 256, 1, [](Canvas& c, int) {
    c.clear(rgb(6, 8, 12));
    // A red dusk over the wall, with the searchlight's beam.
    for (int k = 0; k < 12; ++k) c.fill_rect(0, 180 + k * 14, 784, 14, rgb(40 + k * 6, 16 + k, 14));
    // The twelve bands of dusk end at 180 + 12 * 14 = 348, where this ground begins. The wall that
    // follows spans 330 to 354 and hides the seam.
    c.fill_rect(0, 348, 784, 164, rgb(14, 16, 14));
    c.fill_rect(0, 330, 784, 24, rgb(50, 52, 48));
    // Each block reaches from 322 to 332, two pixels into the wall, so no gap shows. The last
    // starts at 24 * 32 + 4 = 772 and is cut by the right edge.
    for (int k = 0; k < 25; ++k) c.fill_rect(k * 32 + 4, 322, 18, 10, rgb(50, 52, 48));
    c.fill_polygon({600, 300, 140, 190, 140, 260}, rgb(250, 240, 180, 24));
    // The tower comes after the beam to cover its tip at (600, 300).
    c.fill_rect(590, 250, 26, 80, rgb(36, 38, 34));
    // Hands reaching over the wall.
    for (int k = 0; k < 9; ++k) {
      // Nine pairs of hands, from x 40 to 40 + 8 * 88 = 744, all rooted at the wall's top edge.
      const double hx = 40 + k * 88, hy = 330;
      c.line(hx, hy, hx - 8, hy - 26, 5, rgb(70, 100, 60));
      c.line(hx + 14, hy, hx + 20, hy - 22, 5, rgb(70, 100, 60));
    }
  });
  art::sprite("s_splash_continue", 260, 64, 130, 32, 2, [](Canvas& c, int f) {
    art::push_button(c, 260, 64, f == 1 ? rgb(40, 150, 50) : rgb(50, 56, 52));
  });
}

void register_menu_art() {
  namespace art = battle::art;
  art::sprite("s_mainmenuBKG", 784, 512, 392, 256, 1, [](Canvas& c, int) {
    c.clear(rgb(12, 18, 24));
    for (int k = 0; k < 8; ++k) {
      // The ground grows lighter towards the bottom, from (18, 22, 18) in the first band to (39,
      // 43, 32) in the last.
      c.fill_rect(0, 300 + k * 26, 784, 26, rgb(18 + k * 3, 22 + k * 3, 18 + k * 2));
    }
    c.fill_circle(640, 90, 40, rgb(225, 230, 210));  // the moon
    c.fill_circle(626, 80, 8, rgb(200, 205, 190));
    c.fill_circle(652, 104, 5, rgb(200, 205, 190));
    // The colony's wall with its closed gate, and a watch tower.
    c.fill_rect(0, 300, 784, 50, rgb(60, 62, 58));
    c.fill_rect(0, 300, 784, 6, rgb(96, 98, 92));
    for (int k = 0; k < 25; ++k) c.fill_rect(k * 32 + 2, 292, 20, 10, rgb(60, 62, 58));
    // The gate is centred on 392: two leaves, 336 to 390 and 394 to 448, with a dark slit of 4
    // between them.
    c.fill_rect(330, 306, 124, 44, rgb(36, 38, 34));
    c.fill_rect(336, 312, 54, 38, art::kSteelDark);
    c.fill_rect(394, 312, 54, 38, art::kSteelDark);
    // The tower's foot at 200 + 100 = 300 rests on the top of the wall.
    c.fill_rect(120, 200, 50, 100, rgb(52, 54, 50));
    c.fill_rect(110, 190, 70, 14, rgb(80, 82, 76));
    c.fill_polygon({170, 196, 430, 140, 430, 230}, rgb(250, 240, 180, 28));  // searchlight
    // Figures shambling towards the wall.
    for (int k = 0; k < 7; ++k) {
      // The remainder puts the figures in turn on rows 420, 442 and 464, so that they do not march
      // in one line.
      const double zx = 70 + k * 108, zy = 420 + (k % 3) * 22;
      c.fill_ellipse(zx, zy, 9, 12, rgb(70, 100, 60));
      c.fill_circle(zx, zy - 16, 6, rgb(100, 130, 80));
      c.line(zx - 6, zy - 6, zx - 16, zy - 12, 3, rgb(70, 100, 60));
      c.line(zx + 6, zy - 6, zx + 16, zy - 12, 3, rgb(70, 100, 60));
    }
    // The positions come from the shared constants because texts are laid out around these rules;
    // moving them here alone would put the titles out of place.
    for (const double top : kMenuRuleTops) {
      c.fill_rect(kMenuRuleLeft, top, kMenuRuleWidth, kMenuRuleHeight, rgb(240, 200, 70));
    }
  });
  art::sprite("s_menu_start", 300, 70, 150, 35, 3, [](Canvas& c, int f) {
    // The frames are the states of o_menu_start: 0 green for a new game, 1 dark green while
    // pressed, 2 blue for continue.
    const Rgba fill = f == 1 ? rgb(30, 90, 36) : f == 2 ? rgb(40, 120, 160) : rgb(40, 150, 50);
    c.clear(rgb(0, 0, 0, 0));
    c.fill_rect(0, 0, 300, 70, art::kOutline);
    // A half-bright plate lies under the face. The face is 56 high, which leaves a darker lip of 8
    // at the bottom; in frame 1 it is 64 high and hides the lip, so the button looks pushed in.
    c.fill_rect(3, 3, 294, 64, rgb(fill.r / 2, fill.g / 2, fill.b / 2));
    c.fill_rect(3, 3, 294, f == 1 ? 64 : 56, fill);
    c.fill_rect(8, 6, 284, 4, rgb(255, 255, 255, 60));
  });
  // Drawn over the start button, on the left of its words.
  art::sprite("s_MainMenu_Star", 300, 70, 150, 35, 1, [](Canvas& c, int) {
    // The canvas has the start button's size and origin, so both can be drawn at the same x and y
    // without an offset.
    c.clear(art::kClear);
    std::vector<double> star;
    for (int k = 0; k < 10; ++k) {
      // Ten corners, 36 degrees apart, alternate between radius 20 and 8. The first angle points
      // up: k = 0 gives (40, 33 - 20) = (40, 13), the star's top.
      const double a = -kPi / 2 + k * kPi / 5;
      const double r = k % 2 ? 8 : 20;
      star.push_back(40 + r * std::cos(a));
      star.push_back(33 + r * std::sin(a));
    }
    c.fill_polygon(star, rgb(240, 200, 70));
  });
  // The other menu buttons: a steel plate, lit yellow while pressed.
  art::sprite("s_menu_plate", 240, 60, 120, 30, 2, [](Canvas& c, int f) {
    c.clear(art::kClear);
    art::rounded_rect(c, 0, 0, 240, 60, 10, art::kOutline);
    art::rounded_rect(c, 3, 3, 234, 54, 8, f == 1 ? rgb(250, 214, 70) : rgb(58, 66, 74));
    // The same lip as on the start button: 6 pixels of the darker plate show below the idle face,
    // none in frame 1.
    art::rounded_rect(c, 3, 3, 234, f == 1 ? 54 : 48, 8,
                      f == 1 ? rgb(250, 214, 70) : rgb(84, 94, 104));
    c.fill_rect(14, 7, 212, 3, rgb(255, 255, 255, 50));
  });
  art::sprite("s_savefileexists", 150, 64, 75, 32, 1, [](Canvas& c, int) {
    c.clear(art::kClear);
    art::rounded_rect(c, 0, 0, 150, 64, 8, rgb(10, 14, 18, 220));
    // The strip has the blue of the start button's continue frame, which ties the note to that
    // button.
    art::rounded_rect(c, 0, 0, 6, 64, 3, rgb(40, 120, 160));
  });
  art::sprite("s_menu_ask", 220, 84, 110, 42, 1, [](Canvas& c, int) {
    art::framed_panel(c, 220, 84, rgb(250, 214, 70), rgb(16, 22, 28, 235));
  });
  art::sprite("s_menu_yes_main", 100, 40, 50, 20, 2, [](Canvas& c, int f) {
    art::push_button(c, 100, 40, f == 1 ? rgb(30, 90, 36) : rgb(40, 150, 50));
  });
  art::sprite("s_menu_cancel_main", 100, 40, 50, 20, 2, [](Canvas& c, int f) {
    art::push_button(c, 100, 40, f == 1 ? rgb(100, 30, 24) : rgb(170, 50, 40));
  });
  paint_splash();
}

}  // namespace frontend
