// The trade screen's look: a dark veil over the level, a frame that boxes
// the price list, the tile column and the purse, and a red close button.

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "store/screen/trade_screen.h"

namespace store {
namespace {

namespace art = battle::art;
using art::faded;
using art::rgb;
using eng::Canvas;

constexpr eng::Rgba kGold = rgb(250, 204, 60);

void boxed(Canvas& c, double x, double y, double w, double h) {
  art::rounded_rect(c, x, y, w, h, 12, art::kPlateEdge);
  art::rounded_rect(c, x + 2, y + 2, w - 4, h - 4, 11, faded(art::kAccentStore, 200));
  art::rounded_rect(c, x + 5, y + 5, w - 10, h - 10, 9, rgb(12, 22, 18, 235));
}

void paint_frame(Canvas& c) {
  c.clear(art::kClear);
  boxed(c, 8, 6, 234, 412);     // the price list
  boxed(c, 274, 34, 238, 444);  // the tile column, rows 1 to 6
  boxed(c, 566, 14, 122, 54);   // the purse: cash over the basket's total
  // A coin by the cash, a basket by the total.
  c.fill_circle(592, 33, 7, rgb(40, 30, 8));
  c.fill_circle(592, 33, 5.5, kGold);
  c.fill_rect(590.9, 29.5, 2.2, 7, rgb(150, 110, 20));
  c.fill_polygon({583, 47, 601, 47, 598, 59, 586, 59}, rgb(200, 200, 205));
  c.line(586, 47, 590, 42, 1.6, rgb(200, 200, 205));
  c.line(598, 47, 594, 42, 1.6, rgb(200, 200, 205));
}

}  // namespace

void register_trade_screen_art() {
  art::sprite("s_tradeframe", 784, 512, 392, 256, 1, [](Canvas& c, int) { paint_frame(c); });
  // The veil: greenish while the screen waits for a category, a plainer
  // shade once the tiles are up (and black from the first category on).
  art::sprite("s_tradebkg", 800, 520, 400, 260, 2, [](Canvas& c, int f) {
    c.clear(f == 0 ? rgb(10, 30, 22, 210) : rgb(8, 14, 12, 215));
  });
  art::sprite("s_tradecancel", 52, 48, 26, 24, 1, [](Canvas& c, int) {
    art::hud_plate(c, 52, 48, rgb(235, 70, 60), true);
    c.line(16, 13, 36, 35, 5, rgb(255, 255, 255));
    c.line(36, 13, 16, 35, 5, rgb(255, 255, 255));
  });
}

}  // namespace store
