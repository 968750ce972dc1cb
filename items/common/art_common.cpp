// The install effect's gear, painted large and drawn small.

#include "items/common/art_common.h"

#include "items/common/art_kit.h"

namespace items {

using namespace items::art;

void register_common_art() {
  sprite(
      "s_Gears", 64, 64, 32, 32, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_polygon(star(32, 32, 31, 10, 0.78, 0), kOutline);
        c.fill_polygon(star(32, 32, 28, 10, 0.8, 0), rgb(200, 200, 190));
        c.fill_circle(32, 32, 15, rgb(160, 160, 150));
        c.fill_circle(32, 32, 8, kOutline);
      },
      eng::Mask::none());
}

}  // namespace items
