// The touch marker: four amber corner brackets around the item, warm where
// the select ring is cool, so the two read apart when they overlap. Drawn
// large and shown at 0.6, so it stays sharp; its outline is only the middle
// of the picture, so a neighbouring item has to stand close to come under it.

#include "battle/art/art.h"
#include "inventory/marker/touch_marker.h"

namespace inventory {

void register_marker_art() {
  namespace art = battle::art;
  constexpr int kSize = 100;
  constexpr double kC = kSize / 2.0;
  constexpr double kOutline = 22;  // half the outline's side
  art::sprite(
      "s_touchitem", kSize, kSize, kC, kC, 1,
      [](eng::Canvas& c, int) {
        c.clear(art::kClear);
        const eng::Rgba glow = art::rgb(255, 200, 60, 60);
        const eng::Rgba ink = art::rgb(255, 206, 70);
        const eng::Rgba dark = art::rgb(30, 18, 4, 220);
        constexpr double r = 44, arm = 20;
        for (int q = 0; q < 4; ++q) {
          const double sx = q % 2 == 0 ? -1 : 1, sy = q < 2 ? -1 : 1;
          const double cx = kC + sx * r, cy = kC + sy * r;
          for (const auto& [width, colour] :
               {std::pair{13.0, glow}, std::pair{8.0, dark}, std::pair{4.5, ink}}) {
            c.line(cx, cy, cx - sx * arm, cy, width, colour);
            c.line(cx, cy, cx, cy - sy * arm, width, colour);
          }
        }
        c.fill_circle(kC, kC, 6, dark);
        c.fill_circle(kC, kC, 3.5, ink);
      },
      eng::Mask::box(kC - kOutline, kC - kOutline, kC + kOutline, kC + kOutline));
}

}  // namespace inventory
