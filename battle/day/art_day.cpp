// The screens of the day's flow over the level: the day card and the day-end
// card, the OPEN GATES switch and its question, the first-play tutorial, and
// the victory and game-over screens. Words are drawn over these pictures by
// their kinds.

#include <cmath>
#include <vector>

#include "battle/art/art.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr Rgba kPanel = rgb(20, 27, 23, 238);
constexpr Rgba kPanelLight = rgb(34, 44, 38, 238);
constexpr Rgba kGreen = rgb(90, 220, 90);
constexpr Rgba kDim = rgb(90, 110, 90);
constexpr Rgba kGold = rgb(240, 200, 70);
constexpr Rgba kRed = rgb(200, 50, 40);
constexpr Rgba kSkin = rgb(196, 150, 112);
constexpr Rgba kOlive = rgb(84, 98, 56);

// A framed panel: a coloured edge, a dark body, thin rules near top and bottom.
void panel(Canvas& c, double w, double h, Rgba edge) {
  framed_panel(c, w, h, edge, kPanel);
  c.fill_rect(14, 14, w - 28, 3, faded(edge, 110));
  c.fill_rect(14, h - 17, w - 28, 3, faded(edge, 110));
}

// The sergeant who speaks in the tutorial: a face under a helmet, from the front.
void sergeant(Canvas& c) {
  c.clear(kClear);
  c.fill_circle(55, 55, 53, kOutline);
  c.fill_circle(55, 55, 50, rgb(60, 80, 60));
  c.fill_ellipse(55, 104, 40, 26, kOlive);          // shoulders
  c.fill_rect(45, 70, 20, 18, kSkin);               // neck
  c.fill_ellipse(55, 58, 24, 28, kSkin);            // face
  c.fill_ellipse(55, 36, 31, 18, rgb(70, 84, 48));  // helmet
  c.fill_rect(22, 38, 66, 8, rgb(58, 70, 40));      // brim
  c.fill_rect(41, 54, 10, 3, kOutline);             // frowning brows
  c.fill_rect(59, 54, 10, 3, kOutline);
  c.fill_circle(46, 61, 2.5, kOutline);
  c.fill_circle(64, 61, 2.5, kOutline);
  c.fill_rect(47, 75, 16, 3, rgb(120, 60, 50));  // mouth
  c.fill_rect(40, 96, 30, 5, kGold);             // stripes
  c.fill_rect(44, 104, 22, 5, kGold);
}

}  // namespace

void register_day_art() {
  // Day card: waiting (dim) and ready (lit). A sun on the horizon between
  // the day's count and the words under it.
  sprite("s_dayframe", 380, 220, 190, 110, 2, [](Canvas& c, int f) {
    const Rgba mark = f ? kGreen : kDim;
    panel(c, 380, 220, mark);
    c.fill_rect(6, 6, 368, 34, kPanelLight);
    for (int k = 0; k < 9; ++k) {
      const double a = eng::kPi * (k + 1) / 10;
      c.line(40 - 12 * std::cos(a), 128 - 12 * std::sin(a), 40 - 18 * std::cos(a),
             128 - 18 * std::sin(a), 2, faded(mark, 170));
      c.line(340 - 12 * std::cos(a), 128 - 12 * std::sin(a), 340 - 18 * std::cos(a),
             128 - 18 * std::sin(a), 2, faded(mark, 170));
    }
    c.fill_circle(40, 128, 8, faded(mark, 190));
    c.fill_circle(340, 128, 8, faded(mark, 190));
    c.fill_rect(20, 128, 40, 12, kPanel);
    c.fill_rect(320, 128, 40, 12, kPanel);
    c.fill_rect(20, 128, 40, 2, faded(mark, 190));
    c.fill_rect(320, 128, 40, 2, faded(mark, 190));
    if (f) c.fill_polygon({340, 193, 356, 203, 340, 213}, kGreen);
  });
  // Day-end card: gold, with a check mark on either side of the words.
  sprite("s_dayendcont", 380, 220, 190, 110, 1, [](Canvas& c, int) {
    panel(c, 380, 220, kGold);
    c.fill_rect(6, 6, 368, 34, kPanelLight);
    c.fill_circle(190, 110, 44, faded(kGold, 40));
    c.line(162, 108, 184, 132, 12, kGold);
    c.line(182, 132, 222, 82, 12, kGold);
  });
  // OPEN GATES: waiting, ready, question open. The words are drawn over it.
  sprite("sprite_maingateswitch", 220, 60, 110, 30, 3, [](Canvas& c, int f) {
    const Rgba edge = f == 1 ? kGreen : f == 2 ? rgb(240, 160, 50) : kDim;
    panel(c, 220, 60, edge);
    // Two gate leaves parting.
    const double gap = f == 1 ? 6 : 2;
    c.fill_rect(16 - gap, 17, 11, 26, edge);
    c.fill_rect(29 + gap, 17, 11, 26, edge);
  });
  // The gate question, standing a little low so the switch above stays clear.
  sprite("s_gateask", 440, 260, 220, 116, 1, [](Canvas& c, int) {
    panel(c, 440, 260, rgb(240, 160, 50));
    c.fill_rect(6, 6, 428, 56, kPanelLight);
    c.fill_rect(6, 62, 428, 3, faded(rgb(240, 160, 50), 150));
    // A gate with its leaves ajar, left and right of the title.
    for (double gx : {24.0, 386.0}) {
      c.fill_rect(gx, 18, 8, 32, rgb(240, 160, 50));
      c.fill_rect(gx + 22, 18, 8, 32, rgb(240, 160, 50));
      c.fill_rect(gx + 8, 22, 5, 24, faded(rgb(240, 160, 50), 140));
      c.fill_rect(gx + 17, 22, 5, 24, faded(rgb(240, 160, 50), 140));
    }
  });
  sprite("s_gatebutton_yes", 124, 52, 62, 26, 1,
         [](Canvas& c, int) { push_button(c, 124, 52, rgb(40, 150, 50)); });
  sprite("s_gatebutton_no", 124, 52, 62, 26, 1,
         [](Canvas& c, int) { push_button(c, 124, 52, rgb(150, 45, 40)); });

  // The tutorial card: the sergeant's portrait sits in its top band.
  sprite("s_Tutorial_Frame", 480, 420, 240, 210, 1, [](Canvas& c, int) {
    panel(c, 480, 420, kGreen);
    c.fill_rect(6, 6, 468, 100, kPanelLight);
    c.fill_rect(6, 104, 468, 3, faded(kGreen, 150));
  });
  sprite("s_drillsargent", 110, 110, 55, 55, 1, [](Canvas& c, int) { sergeant(c); });
  sprite("s_close_tutorial", 170, 44, 85, 22, 1,
         [](Canvas& c, int) { push_button(c, 170, 44, rgb(40, 150, 50)); });

  // Victory: a gold star over laurels. Small enough to leave the corner where
  // the menu button stands clear.
  sprite("s_winbkg", 500, 290, 250, 145, 1, [](Canvas& c, int) {
    panel(c, 500, 290, kGold);
    // Two laurel branches curving up round the star.
    for (int side : {-1, 1}) {
      for (int k = 0; k < 9; ++k) {
        const double a = eng::kPi * (0.5 + side * (0.12 + 0.085 * k));
        const double lx = 250 + 84 * std::cos(a), ly = 96 + 72 * std::sin(a);
        const double r = 10 - k * 0.6;
        c.fill_circle(lx - 7 * std::cos(a + side * 1.2), ly - 7 * std::sin(a + side * 1.2), r,
                      rgb(70, 170, 70));
        c.fill_circle(lx + 7 * std::cos(a - side * 1.2), ly + 7 * std::sin(a - side * 1.2), r,
                      kGreen);
      }
    }
    std::vector<double> star;
    for (int k = 0; k < 10; ++k) {
      const double a = -eng::kPi / 2 + k * eng::kPi / 5;
      const double r = k % 2 ? 25 : 60;
      star.push_back(250 + r * std::cos(a));
      star.push_back(96 + r * std::sin(a));
    }
    c.fill_polygon(star, kGold);
  });
  sprite("s_youwon_backtomenu", 160, 56, 80, 28, 1, [](Canvas& c, int) {
    push_button(c, 160, 56, rgb(40, 150, 50));
    c.fill_polygon({18, 24, 34, 12, 34, 36}, rgb(255, 255, 255));
  });

  // Game over: the colony wall broken, under a blood-red sky.
  sprite("s_youloseframe", 560, 300, 280, 150, 1, [](Canvas& c, int) {
    panel(c, 560, 300, kRed);
    c.fill_rect(6, 6, 548, 130, rgb(70, 16, 14, 238));
    for (int k = 0; k < 9; ++k) {
      const double bx = 40 + k * 56, h = k == 4 || k == 5 ? 14 : 40 + (k % 3) * 8;
      c.fill_rect(bx, 136 - h, 48, h, kConcreteDark);
      c.fill_rect(bx, 136 - h, 48, 4, kConcrete);
    }
    c.fill_circle(280, 60, 26, rgb(230, 220, 200));  // a skull over the breach
    c.fill_rect(266, 74, 28, 16, rgb(230, 220, 200));
    c.fill_circle(270, 58, 7, rgb(70, 16, 14));
    c.fill_circle(290, 58, 7, rgb(70, 16, 14));
    c.fill_rect(272, 80, 3, 10, rgb(70, 16, 14));
    c.fill_rect(279, 80, 3, 10, rgb(70, 16, 14));
    c.fill_rect(286, 80, 3, 10, rgb(70, 16, 14));
  });
  sprite("s_youlose_backtomenu", 280, 60, 140, 30, 1, [](Canvas& c, int) {
    push_button(c, 280, 60, rgb(150, 45, 40));
    c.fill_polygon({20, 26, 36, 14, 36, 38}, rgb(255, 255, 255));
  });

  sprite("s_pressbox", 16, 16, 8, 8, 1, [](Canvas& c, int) { c.clear(rgb(255, 255, 255, 60)); });
}

}  // namespace battle::art
