// The option buttons: HUD plates, each in the colour of what it does (TAKE
// the inventory's amber, REPAIR a wrench's steel blue, DESTROY the fire red,
// OPEN a gate's green, RECRUIT the squad's cyan), with a small sign of its
// own beside the caption drawn over it.

#include "battle/hud/art_hud.h"
#include "inventory/options/option_buttons.h"

namespace inventory {
namespace {

using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;

constexpr int kW = 62, kH = 58;
constexpr int kWideW = 88, kWideH = 48;

// A sign in the plate's upper part, clear of the caption in the middle.
void sign_take(Canvas& c, Rgba ink) {
  // An arrow pointing up out of a tray.
  c.fill_polygon({31, 4, 39, 12, 34, 12, 34, 17, 28, 17, 28, 12, 23, 12}, ink);
}
void sign_repair(Canvas& c, Rgba ink) {
  c.line(24, 16, 36, 6, 3, ink);
  c.ring(38, 6, 3.5, 2, ink);
}
void sign_destroy(Canvas& c, Rgba ink) {
  c.line(25, 5, 37, 16, 3, ink);
  c.line(37, 5, 25, 16, 3, ink);
}

void plate(Canvas& c, int w, int h, Rgba accent, bool lit, void (*sign)(Canvas&, Rgba)) {
  battle::art::hud_plate(c, w, h, accent, lit);
  if (sign) sign(c, lit ? rgb(14, 20, 24) : accent);
}

}  // namespace

void register_option_art() {
  namespace art = battle::art;
  constexpr Rgba kRepair = rgb(120, 170, 255);
  constexpr Rgba kOpen = rgb(110, 230, 150);
  const eng::Mask box = eng::Mask::box(0, 0, kW, kH);
  art::sprite(
      "s_take", kW, kH, kW / 2.0, kH / 2.0, 2,
      [](Canvas& c, int f) { plate(c, kW, kH, art::kAccentInv, f == 1, sign_take); }, box);
  art::sprite(
      "s_repair", kW, kH, kW / 2.0, kH / 2.0, 2,
      [=](Canvas& c, int f) { plate(c, kW, kH, kRepair, f == 1, sign_repair); }, box);
  art::sprite(
      "s_destroy", kW, kH, kW / 2.0, kH / 2.0, 2,
      [](Canvas& c, int f) { plate(c, kW, kH, art::kAccentFire, f == 1, sign_destroy); }, box);
  art::sprite(
      "s_open", kW, kH, kW / 2.0, kH / 2.0, 2,
      [=](Canvas& c, int f) { plate(c, kW, kH, kOpen, f == 1, nullptr); }, box);
  art::sprite(
      "s_recruit", kWideW, kWideH, kWideW / 2.0, kWideH / 2.0, 2,
      [](Canvas& c, int f) { plate(c, kWideW, kWideH, art::kAccentSquad, f == 1, nullptr); },
      eng::Mask::box(0, 0, kWideW, kWideH));
}

}  // namespace inventory
