// The day's cards and switches, drawn over the level.

#include <cmath>

#include "battle/art.h"
#include "battle/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr Rgba kClear = rgb(0, 0, 0, 0);
constexpr Rgba kPanel = rgb(24, 30, 26, 235);
constexpr Rgba kGreen = rgb(90, 220, 90);
constexpr Rgba kDim = rgb(90, 110, 90);

void panel(Canvas& c, int w, int h, Rgba edge) {
  c.clear(kClear);
  c.fill_rect(0, 0, w, h, edge);
  c.fill_rect(5, 5, w - 10, h - 10, kPanel);
  c.fill_rect(12, 12, w - 24, 4, rgb(edge.r, edge.g, edge.b, 120));
  c.fill_rect(12, h - 16, w - 24, 4, rgb(edge.r, edge.g, edge.b, 120));
}

}  // namespace

void register_day_art() {
  // Day card: waiting (dim) and ready (lit, with a go arrow). A sun rises
  // over the horizon under the day's count.
  sprite("s_dayframe", 380, 220, 190, 110, 2, [](Canvas& c, int f) {
    const Rgba mark = f ? kGreen : kDim;
    panel(c, 380, 220, mark);
    c.fill_circle(190, 186, 20, rgb(mark.r, mark.g, mark.b, 150));
    for (int k = 0; k < 7; ++k) {
      const double a = eng::kPi * (k + 1) / 8;
      c.line(190 - 28 * std::cos(a), 186 - 28 * std::sin(a), 190 - 38 * std::cos(a),
             186 - 38 * std::sin(a), 3, rgb(mark.r, mark.g, mark.b, 150));
    }
    c.fill_rect(40, 186, 300, 16, kPanel);
    c.fill_rect(60, 186, 260, 2.5, rgb(mark.r, mark.g, mark.b, 180));
    if (f) c.fill_polygon({330, 170, 352, 185, 330, 200}, kGreen);
  });
  sprite("s_dayendcont", 380, 220, 190, 110, 1, [](Canvas& c, int) {
    panel(c, 380, 220, rgb(240, 200, 70));
    // A check mark: the day is won.
    c.line(150, 112, 182, 146, 14, rgb(240, 200, 70));
    c.line(180, 146, 238, 72, 14, rgb(240, 200, 70));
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
  sprite("s_winbkg", 560, 340, 280, 170, 1, [](Canvas& c, int) {
    panel(c, 560, 340, rgb(240, 200, 70));
    c.fill_polygon({280, 60,  300, 120, 360, 120, 312, 156, 330, 216,
                    280, 180, 230, 216, 248, 156, 200, 120, 260, 120},
                   rgb(240, 200, 70));
  });
  sprite("s_youwon_backtomenu", 160, 56, 80, 28, 1, [](Canvas& c, int) {
    panel(c, 160, 56, kGreen);
    c.fill_polygon({40, 28, 60, 14, 60, 42}, kGreen);
    c.fill_rect(60, 23, 60, 10, kGreen);
  });
  sprite("s_pressbox", 16, 16, 8, 8, 1, [](Canvas& c, int) { c.clear(rgb(255, 255, 255, 60)); });
}

}  // namespace battle::art
