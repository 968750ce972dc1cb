// The message popup's strip.

#include <cmath>
#include <vector>

#include "battle/art/art.h"
#include "battle/hud/popup.h"

namespace battle {
namespace {

using art::rgb;
using art::rounded_rect;
using eng::Canvas;
using eng::Rgba;

// The strip spans view x 190..676 around its place (392, 430): the text
// starts at a fixed x of 230 and the longest message runs to about 660 in
// font_ammo, so the strip sits a little right of centre with a badge in the
// margin left of the text.
constexpr int kWidth = 486, kHeight = 34;
constexpr double kXorig = 392 - 190, kYorig = 430 - 413;

}  // namespace

void register_popup_art() {
  art::sprite(
      "s_popup", kWidth, kHeight, kXorig, kYorig, 1,
      [](Canvas& c, int) {
        c.clear(rgb(0, 0, 0, 0));
        rounded_rect(c, 0, 0, kWidth, kHeight, 7, rgb(205, 210, 215, 210));  // rim
        rounded_rect(c, 2, 2, kWidth - 4, kHeight - 4, 5, rgb(22, 26, 32, 228));
        c.fill_rect(8, 3, kWidth - 16, 1.5, rgb(255, 255, 255, 28));  // top sheen
        // Warning badge: a hazard-yellow disc with a dark exclamation mark.
        c.fill_circle(18, 17, 10.5, art::kHazard);
        c.fill_rect(16.4, 10, 3.2, 9.5, art::kOutline);
        c.fill_circle(18, 23.2, 1.9, art::kOutline);
      },
      eng::Mask::box(0, 0, kWidth, kHeight));
}

}  // namespace battle
