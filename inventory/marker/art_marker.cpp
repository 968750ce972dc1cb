// The touch marker: a bright target ring with four ticks, drawn large and
// shown at 0.6, so it stays sharp over the item it marks.

#include "battle/art/art.h"
#include "inventory/marker/touch_marker.h"

namespace inventory {

void register_marker_art() {
  namespace art = battle::art;
  constexpr int kSize = 64;
  constexpr double kC = kSize / 2.0;
  art::sprite(
      "s_touchitem", kSize, kSize, kC, kC, 1,
      [](eng::Canvas& c, int) {
        c.clear(art::kClear);
        const eng::Rgba glow = art::rgb(90, 255, 120, 70);
        const eng::Rgba ink = art::rgb(90, 255, 120);
        const eng::Rgba dark = art::rgb(10, 40, 16, 200);
        c.ring(kC, kC, 27, 8, glow);
        c.ring(kC, kC, 26, 5, dark);
        c.ring(kC, kC, 26, 3, ink);
        for (int q = 0; q < 4; ++q) {
          const double dx = q == 0 ? 1 : q == 1 ? -1 : 0, dy = q == 2 ? 1 : q == 3 ? -1 : 0;
          c.line(kC + dx * 17, kC + dy * 17, kC + dx * 31, kC + dy * 31, 4, dark);
          c.line(kC + dx * 18, kC + dy * 18, kC + dx * 30, kC + dy * 30, 2.5, ink);
        }
      },
      eng::Mask::box(0, 0, kSize, kSize));
}

}  // namespace inventory
