// What the explosives bring besides the items: the C4 button on the HUD,
// the domino button turning on the first domino, the timer panel with its
// clock, minus, plus and start, the detonator's circle, the gas flash, the
// shooter's balls and the burnt wire.

#include <cmath>

#include "battle/art/art.h"
#include "items/common/art_kit.h"
#include "items/explosives/explosives.h"

namespace items {

using namespace items::art;

namespace {

const Rgba kPanelEdge = rgb(230, 180, 40), kPanelBody = rgb(28, 30, 34, 235);
const Rgba kLampRed = rgb(255, 60, 40);

// A round HUD button with a dark rim and a face painted by `face`.
template <class Face>
void round_button(const char* name, int size, Rgba fill, Face face) {
  const double r = size / 2.0;
  sprite(
      name, size, size, r, r, 1,
      [=](Canvas& c, int) {
        c.clear(kClear);
        c.fill_circle(r, r + 2, r - 1, rgb(0, 0, 0, 90));
        c.fill_circle(r, r, r - 1, kOutline);
        c.fill_circle(r, r, r - 3, fill);
        c.fill_ellipse(r, r - r / 3, r - 8, r / 3, rgb(255, 255, 255, 50));
        face(c, r);
      },
      eng::Mask::circle(r, r, r));
}

}  // namespace

void register_explosive_control_art() {
  // The C4 button: a red plunger face with the charge's aerial.
  round_button("s_C4_Button", 64, rgb(170, 30, 26), [](Canvas& c, double r) {
    box(c, r - 14, r - 6, 28, 16, rgb(214, 206, 170));
    c.fill_rect(r - 6, r - 6, 3, 16, rgb(150, 142, 110));
    c.fill_rect(r + 4, r - 6, 3, 16, rgb(150, 142, 110));
    c.line(r + 8, r - 6, r + 16, r - 18, 2, kOutline);
    c.fill_circle(r + 16, r - 18, 3, rgb(255, 230, 80));
  });
  // The domino button: a white ring of pips that turns on the first domino.
  sprite(
      "s_Domino_C4_Button", 56, 56, 28, 28, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.ring(28, 28, 24, 5, kOutline);
        c.ring(28, 28, 24, 3, rgb(245, 245, 240));
        for (int k = 0; k < 6; ++k) {
          const double a = k * M_PI / 3;
          c.fill_circle(28 + 24 * std::cos(a), 28 + 24 * std::sin(a), 3.5, kOutline);
          c.fill_circle(28 + 24 * std::cos(a), 28 + 24 * std::sin(a), 2, kLampRed);
        }
        c.fill_circle(28, 28, 8, rgb(245, 245, 240, 200));
        c.fill_circle(28, 28, 3, kOutline);
      },
      eng::Mask::circle(28, 28, 26));

  // The timer panel: a framed plate drawn at the buttons' row; the
  // instance stands 50 px lower, so its mask is lifted to cover the plate.
  sprite(
      "s_TimerC4Base", 280, 84, 140, 42, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        battle::art::framed_panel(c, 280, 84, kPanelEdge, kPanelBody);
      },
      eng::Mask::box(0, -50, 280, 34));
  round_button("s_Timer_LeftBtn", 52, rgb(190, 40, 36),
               [](Canvas& c, double r) { c.fill_rect(r - 12, r - 3, 24, 6, rgb(255, 255, 255)); });
  round_button("s_Timer_RightBtn", 52, rgb(40, 150, 60), [](Canvas& c, double r) {
    c.fill_rect(r - 12, r - 3, 24, 6, rgb(255, 255, 255));
    c.fill_rect(r - 3, r - 12, 6, 24, rgb(255, 255, 255));
  });
  round_button("s_c4Timer_StartBtn", 60, rgb(230, 150, 20), [](Canvas& c, double r) {
    c.fill_polygon({r - 8, r - 13, r + 14, r, r - 8, r + 13}, rgb(255, 255, 255));
  });
  // The clock between minus and plus: a face with its hands.
  sprite("s_TimerClock", 24, 24, 12, 12, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_circle(12, 12, 11, kOutline);
    c.fill_circle(12, 12, 9, rgb(240, 240, 230));
    c.line(12, 12, 12, 5, 2, kOutline);
    c.line(12, 12, 17, 12, 1.5, kLampRed);
  });

  // The detonator's circle: a dashed yellow ring that turns.
  sprite("s_DetonatorCircle", 56, 56, 28, 28, 1, [](Canvas& c, int) {
    c.clear(kClear);
    for (int k = 0; k < 12; k += 2) {
      const double a0 = k * M_PI / 6, a1 = (k + 1) * M_PI / 6;
      c.line(28 + 25 * std::cos(a0), 28 + 25 * std::sin(a0), 28 + 25 * std::cos(a1),
             28 + 25 * std::sin(a1), 3, rgb(250, 210, 40));
    }
  });
  // The gas flash: a tongue of fire that swells over its frames.
  sprite("s_gasflash", 64, 64, 32, 32, 6, [](Canvas& c, int f) {
    c.clear(kClear);
    const double r = 14 + f * 3;
    c.fill_circle(32, 32, r, rgb(255, 120, 20, 170));
    c.fill_circle(32, 32, r * 0.65, rgb(255, 200, 60, 220));
    c.fill_circle(32, 32, r * 0.3, rgb(255, 250, 200));
  });
  // An explosive ball: a glowing orange shot.
  sprite("s_ExploBall", 14, 14, 7, 7, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_circle(7, 7, 6, rgb(255, 110, 20, 200));
    c.fill_circle(7, 7, 3.5, rgb(255, 230, 120));
  });
  // A burnt wire: a charred, broken length waiting to grow back.
  item_sprite("s_Used_DemoWire", 44, 12, 38, 8, true, 2, [](Canvas& c, int) {
    c.clear(kClear);
    for (int k = 0; k < 10; ++k) {
      if (k % 3 == 1) continue;
      const double x0 = 2 + k * 4;
      c.line(x0, 6 + 2 * std::sin(k), x0 + 4, 6 + 2 * std::sin(k + 1), 2, rgb(40, 34, 30));
    }
    c.fill_circle(20, 6, 2.5, rgb(255, 140, 40, 160));
  });
}

}  // namespace items
