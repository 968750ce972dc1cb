// Supplies from above: a wrench, ammunition boxes told apart by the colour
// of their lid and the rounds shown on it, a medical kit and a bank note.

#include "items/common/art_kit.h"
#include "items/supplies/supplies.h"

namespace items {

using namespace items::art;

namespace {

constexpr int kSize = 30;
constexpr double kMask = 26;

// An ammunition box: an olive crate with a lid stripe and `n` rounds.
void ammo_box(const char* name, Rgba lid, int rounds, double round_w, Rgba brass) {
  item_sprite(name, kSize, kSize, kMask, kMask, false, 1, [=](Canvas& c, int) {
    c.clear(kClear);
    box(c, 3, 5, 24, 20, rgb(90, 100, 60));
    c.fill_rect(4, 6, 22, 5, lid);
    const double step = 20.0 / rounds;
    for (int k = 0; k < rounds; ++k) {
      const double x = 5 + k * step + (step - round_w) / 2;
      c.fill_rect(x, 13, round_w, 9, kOutline);
      c.fill_rect(x + 0.5, 13.5, round_w - 1, 6, brass);
      c.fill_rect(x + 0.5, 19.5, round_w - 1, 2, rgb(140, 90, 40));
    }
  });
}

}  // namespace

void register_supply_art() {
  item_sprite("s_it_wrench", kSize, kSize, kMask, kMask, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.line(7, 23, 21, 9, 5, kOutline);
    c.line(7, 23, 21, 9, 3, kSteel);
    c.fill_circle(22, 8, 5.5, kOutline);
    c.fill_circle(22, 8, 4.5, kSteel);
    c.fill_circle(24, 6, 2.4, rgb(60, 60, 60));  // the jaw's opening
    c.fill_circle(7, 23, 2.5, kOutline);
  });
  ammo_box("s_it_assamo", rgb(200, 60, 40), 5, 3, rgb(220, 180, 60));   // rifle rounds
  ammo_box("s_it_shotamo", rgb(220, 120, 30), 3, 5, rgb(200, 40, 30));  // red shells
  ammo_box("s_it_snipamo", rgb(60, 90, 190), 3, 3.5, rgb(230, 200, 90));
  ammo_box("s_it_handamo", rgb(120, 120, 120), 6, 2.4, rgb(230, 200, 90));
  item_sprite("s_healthitem", kSize, kSize, kMask, kMask, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    box(c, 3, 5, 24, 20, rgb(245, 245, 245));
    c.fill_rect(12, 8, 6, 14, rgb(220, 30, 30));
    c.fill_rect(8, 12, 14, 6, rgb(220, 30, 30));
    c.fill_rect(11, 3, 8, 3, kOutline);
  });
  item_sprite("s_it_cash", 34, kSize, 28, 20, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    box(c, 2, 6, 30, 18, rgb(90, 170, 90));
    c.ring(17, 15, 5, 1.2, rgb(40, 110, 40));
    c.fill_rect(16, 11, 2, 8, rgb(40, 110, 40));
    c.fill_rect(4, 8, 4, 4, rgb(140, 210, 140));
    c.fill_rect(26, 18, 4, 4, rgb(140, 210, 140));
  });
}

}  // namespace items
