// The catalogue's look: plates for the category buttons, one row plate per
// tile (lit green while its product is in the basket) and the scroll arrows.

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "store/catalogue/category_buttons.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/scroll_buttons.h"

namespace store {
namespace {

namespace art = battle::art;
using art::faded;
using art::rgb;
using eng::Canvas;

// One drawing serves both directions, with s flipping the head about the middle. At height 100 the
// up arrow has its tip at y 28 and its base at 54, while the shaft runs from 46 to 70, so the two
// overlap and show no gap.
void arrow(Canvas& c, double w, double h, bool up, bool lit) {
  art::hud_plate(c, w, h, art::kAccentStore, lit);
  const eng::Rgba ink = lit ? rgb(14, 20, 24) : rgb(235, 240, 245);
  const double cx = w / 2, cy = h / 2, s = up ? -1 : 1;
  c.fill_polygon({cx, cy + s * 22, cx + 20, cy - s * 4, cx - 20, cy - s * 4}, ink);
  c.fill_rect(cx - 7, up ? cy - 4 : cy - 20, 14, 24, ink);
}

}  // namespace

void register_catalogue_art() {
  art::sprite("s_tradecategory", 140, 50, 70, 25, 2,
              [](Canvas& c, int f) { art::hud_plate(c, 140, 50, art::kAccentStore, f == 1); });
  // The plates are stacked from the outside in, each covering the middle of the last, which leaves
  // a 2-pixel edge and a 3-pixel band. ProductTile::on_step picks the frame.
  art::sprite("s_tradetile", 220, 64, 106, 32, 2, [](Canvas& c, int f) {
    c.clear(art::kClear);
    art::rounded_rect(c, 0, 0, 220, 64, 10, art::kPlateEdge);
    art::rounded_rect(c, 2, 2, 216, 60, 9,
                      f == 1 ? faded(art::kAccentStore, 230) : rgb(90, 110, 100, 160));
    art::rounded_rect(c, 5, 5, 210, 54, 7, f == 1 ? rgb(28, 70, 30, 240) : rgb(20, 28, 26, 235));
  });
  art::sprite("s_tradeup", 64, 100, 32, 50, 2,
              [](Canvas& c, int f) { arrow(c, 64, 100, true, f == 1); });
  art::sprite("s_tradedown", 64, 100, 32, 50, 2,
              [](Canvas& c, int f) { arrow(c, 64, 100, false, f == 1); });
}

}  // namespace store
