// The slot machine in the colony: a red cabinet with a gold top, three small
// reels showing sevens, a coin slot and a lever, so that it reads as the
// machine from the top-down view; under it, once found, a small tag asks for
// a tap, small enough to stay clear of the aim stick when the machine stands
// near the view's top-left corner.

#include "slots/machine/art_machine.h"

#include "battle/art/art.h"
#include "engine/gfx/draw.h"
#include "slots/screen/art_slot_screen.h"

namespace slots {

void register_slot_machine_art() {
  using battle::art::faded;
  using battle::art::rgb;
  using battle::art::rounded_rect;
  const eng::Rgba ink = rgb(30, 18, 14), gold = rgb(240, 192, 64);
  battle::art::sprite("s_slotmachine_colony", 64, 80, 32, 40, 1, [=](eng::Canvas& c, int) {
    c.clear(battle::art::kClear);
    c.fill_ellipse(33, 74, 30, 6, faded(ink, 110));  // shadow on the floor
    rounded_rect(c, 4, 4, 52, 70, 8, ink);
    rounded_rect(c, 6, 6, 48, 66, 7, rgb(170, 26, 36));
    rounded_rect(c, 6, 6, 48, 12, 6, gold);
    for (int k = 0; k < 5; ++k) c.fill_circle(12 + k * 9, 12, 2, rgb(255, 250, 210));
    rounded_rect(c, 9, 22, 42, 24, 4, ink);
    for (int k = 0; k < 3; ++k) {
      c.fill_rect(11 + k * 13.5, 24, 11.5, 20, rgb(245, 242, 232));
      paint_symbol(c, 5, 16.75 + k * 13.5, 34, 14);
    }
    rounded_rect(c, 12, 52, 36, 14, 3, rgb(90, 12, 20));
    c.fill_rect(26, 55, 8, 3, ink);
    c.fill_circle(30, 62, 2.5, gold);
    c.line(56, 40, 58, 18, 4, ink);
    c.line(56, 40, 58, 18, 2, rgb(200, 206, 214));
    c.fill_circle(58, 15, 5, ink);
    c.fill_circle(58, 15, 4, rgb(230, 40, 40));
    c.fill_rect(52, 38, 8, 8, ink);
  });
  battle::art::sprite("s_SlotPressButton", 44, 24, 22, 12, 1, [=](eng::Canvas& c, int) {
    c.clear(battle::art::kClear);
    c.fill_polygon({22, 0, 30, 7, 14, 7}, ink);
    rounded_rect(c, 2, 6, 40, 18, 8, ink);
    rounded_rect(c, 4, 8, 36, 14, 6, gold);
    c.fill_polygon({22, 2, 27, 7, 17, 7}, gold);
  });
}

void draw_hint_caption(eng::Draw& d, double x, double y) {
  d.set_font("font_ammo");
  d.set_colour(eng::make_colour_rgb(50, 24, 10));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(x, y + 3, "TAP");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

}  // namespace slots
