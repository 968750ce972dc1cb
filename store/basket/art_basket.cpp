// The basket's buttons: - and + plates that sit on the upper part of their
// tile, clear of the tile's caption, and a broad green BUY.

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "store/basket/basket_buttons.h"

namespace store {
namespace {

namespace art = battle::art;
using art::rgb;
using eng::Canvas;

void sign(Canvas& c, bool plus, bool lit) {
  const eng::Rgba accent = plus ? art::kAccentStore : rgb(240, 150, 60);
  art::hud_plate(c, 44, 36, accent, lit);
  const eng::Rgba ink = lit ? rgb(14, 20, 24) : rgb(240, 244, 248);
  c.fill_rect(12, 15.5, 20, 5, ink);
  if (plus) c.fill_rect(19.5, 8, 5, 20, ink);
}

}  // namespace

void register_basket_art() {
  art::sprite("s_tradesub", 44, 36, 22, 24, 2, [](Canvas& c, int f) { sign(c, false, f == 1); });
  art::sprite("s_tradeadd", 44, 36, 22, 24, 2, [](Canvas& c, int f) { sign(c, true, f == 1); });
  art::sprite("s_buy", 96, 64, 48, 32, 2,
              [](Canvas& c, int f) { art::hud_plate(c, 96, 64, rgb(90, 210, 80), f == 0); });
}

}  // namespace store
