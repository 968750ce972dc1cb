// The pause menu's pictures: its plates and buttons, the two questions'
// panels and the HUD and store guides.

#include "frontend/pause/art_pause.h"

#include <algorithm>
#include <array>

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"

namespace frontend {
namespace {

namespace art = battle::art;
using art::rgb;
using eng::Canvas;
using eng::Rgba;

// An entry's place in the list is its number: the first is drawn as 1, both on the drawing and in
// the legend. Positions are in view units and repeat those in paint_hud_guide, so the two change
// together. The padlock's offset of 56 puts its number at 140 + 56 = 196, clear of its plate,
// which ends at 140 + 32 = 172.
constexpr std::array kHudMarks = {
    GuideMark{50, 25, "Cash, zombies left and the day"},
    GuideMark{140, 15, "Padlock: unlock it to move AIM, MOVE and FIRE before the gates open", 56},
    GuideMark{745, 145, "Weapons and first aid", -50},
    GuideMark{110, 220, "AIM: drag to turn without shooting"},
    GuideMark{140, 360, "MOVE: drag the knob to walk"},
    GuideMark{640, 360, "FIRE: drag away from it to shoot that way; or hold on open ground"},
    GuideMark{200, 480, "Switch to the next soldier"},
    GuideMark{504, 496, "STORE: buy before the gates open", 0, -34},
    GuideMark{620, 496, "COMMAND: orders for the squad", 0, -34},
    GuideMark{736, 496, "INV: choose an item to place", 0, -34},
};

// The second mark points between the - and + of the third product row, at y = 73 * 3 - 8 = 211.
// Its offset moves the number to x = 439 - 80 = 359, left of the - button, whose edge is at 389.
constexpr std::array kStoreMarks = {
    GuideMark{600, 286, "Categories of goods"},
    GuideMark{439, 211, "Tap + and - on a product to put it in the basket", -80},
    GuideMark{627, 41, "Cash of the soldier under the ring, and the basket's total"},
    GuideMark{727, 430, "BUY pays and hands the goods to that soldier"},
    GuideMark{392, 496, "The store opens only before the gates open"},
    GuideMark{125, 212, "Prices of the open category"},
    GuideMark{729, 207, "Scroll a long category"},
};

// From the full-size view to the guide picture's own pixels. The view's middle, 392 and 256, lands
// at 16 + 176.4 = 192.4 and 70 + 115.2 = 185.2. Sizes take the scale alone, without the corner.
double map_x(double view_x) { return kGuideMapLeft + view_x * kGuideMapScale; }
double map_y(double view_y) { return kGuideMapTop + view_y * kGuideMapScale; }

void guide_frame(Canvas& c) {
  // Opaque: the menu's buttons must not show through.
  art::framed_panel(c, kGuideWidth, kGuideHeight, art::kAccentStick, rgb(16, 22, 28));
  // The small screen covers 352.8 by 230.4 pixels and ends at x = 368.8, which leaves a gap before
  // the legend's dividing line at 380.
  c.fill_rect(map_x(0), map_y(0), 784 * kGuideMapScale, 512 * kGuideMapScale, rgb(70, 74, 70));
  c.fill_rect(kGuideLegendLeft - 10, kGuideLegendTop, 2, kGuideHeight - kGuideLegendTop - 30,
              rgb(235, 240, 245, 90));
}

// A HUD plate with a solid body: the menu's parts stand over one another, and
// an edge behind one must not show through it.
void menu_plate(Canvas& c, double w, double h, Rgba accent, bool lit) {
  art::hud_plate(c, w, h, accent, lit);
  // The body is inset by 4 so that the accent edge stays visible, and its corner radius shrinks by
  // the same 4: a plate 44 high gets min(10, 22) - 4 = 6. A lit plate keeps the look hud_plate
  // gave it.
  if (!lit) art::rounded_rect(c, 4, 4, w - 8, h - 8, std::min(10.0, h / 2) - 4, rgb(14, 20, 24));
}

// Takes its centre and radius in view units. The outline stays 2 pixels wide at any size: a radius
// of 20 becomes 9 pixels with the same line.
void ring(Canvas& c, double vx, double vy, double r, Rgba col) {
  c.fill_circle(map_x(vx), map_y(vy), r * kGuideMapScale, rgb(14, 20, 24, 220));
  c.ring(map_x(vx), map_y(vy), r * kGuideMapScale, 2, col);
}

// Here vx and vy are the plate's centre, with w and h in view units. The four edge strips lie
// inside the scaled size, so the outline does not make the plate larger.
void plate(Canvas& c, double vx, double vy, double w, double h, Rgba col) {
  const double mw = w * kGuideMapScale, mh = h * kGuideMapScale;
  c.fill_rect(map_x(vx) - mw / 2, map_y(vy) - mh / 2, mw, mh, rgb(14, 20, 24, 220));
  const double left = map_x(vx) - mw / 2, top = map_y(vy) - mh / 2;
  c.fill_rect(left, top, mw, 2, col);
  c.fill_rect(left, top + mh - 2, mw, 2, col);
  c.fill_rect(left, top, 2, mh, col);
  c.fill_rect(left + mw - 2, top, 2, mh, col);
}

void paint_hud_guide(Canvas& c) {
  guide_frame(c);
  plate(c, 50, 25, 95, 44, art::kAccentStore);
  plate(c, 140, 15, 64, 28, art::kAccentLock);
  // One mark serves the whole column: it sits at y = 145, midway between the second and third
  // ring, with its number moved 50 to the left.
  for (double y : {40.0, 110.0, 180.0, 250.0}) ring(c, 745, y, 20, art::kAccentSquad);
  ring(c, 110, 220, 58, art::kAccentStick);
  ring(c, 140, 360, 58, art::kAccentStick);
  ring(c, 640, 360, 58, art::kAccentFire);
  ring(c, 200, 480, 30, art::kAccentSquad);
  plate(c, 504, 496, 92, 30, art::kAccentStore);
  plate(c, 620, 496, 92, 30, art::kAccentSquad);
  plate(c, 736, 496, 92, 30, art::kAccentInv);
}

// Laid out as the trade screen is: prices on the left, the product column in
// the middle, categories and scroll arrows on the right.
void paint_store_guide(Canvas& c) {
  guide_frame(c);
  plate(c, 125, 212, 230, 408, art::kAccentStore);
  plate(c, 392, 256, 230, 440, art::kAccentStore);
  for (int k = 1; k <= 6; ++k) {
    // Rows are 73 apart and 64 high, so 9 view units stay free between them. The row's plate comes
    // first because its nearly opaque fill would cover the - and + buttons.
    plate(c, 389, 73 * k, 210, 64, art::kAccentStick);
    plate(c, 409, 73 * k - 8, 40, 36, art::kAccentFire);   // -
    plate(c, 469, 73 * k - 8, 40, 36, art::kAccentStore);  // +
  }
  // Written out because the spacing is uneven: 59 down to 281, then 62.
  for (const double y : {104.0, 163.0, 222.0, 281.0, 343.0, 405.0, 467.0}) {
    plate(c, 600, y, 136, 48, art::kAccentStore);
  }
  // The two arrow plates share one mark at y = 207, halfway between 142 and 272.
  plate(c, 729, 142, 58, 90, art::kAccentStick);
  plate(c, 729, 272, 58, 90, art::kAccentStick);
  plate(c, 627, 41, 118, 48, art::kAccentInv);
  plate(c, 725, 32, 50, 46, art::kAccentFire);
  plate(c, 727, 430, 90, 60, art::kAccentStore);
}

}  // namespace

// The span points at a constant with static storage, so callers may keep it without owning
// anything.
std::span<const GuideMark> hud_guide_marks() { return kHudMarks; }
std::span<const GuideMark> store_guide_marks() { return kStoreMarks; }

void register_pause_art() {
  // In all these sprites the origin is half the size, so an instance's position is the middle of
  // its picture. The layout code counts on that.
  art::sprite("s_menu_frame", 320, 400, 160, 200, 1, [](Canvas& c, int) {
    art::hud_plate(c, 320, 400, art::kAccentStick, false);
    // The rule lies below the title, which the menu frame draws 176 above its centre, at y = 200 -
    // 176 = 24 in this picture.
    c.fill_rect(24, 44, 272, 2, rgb(235, 240, 245, 120));
  });
  // The one sprite here with two frames: frame 1 is the lit plate, shown while the button's
  // question is open.
  art::sprite("s_menu_button", 250, 44, 125, 22, 2,
              [](Canvas& c, int f) { menu_plate(c, 250, 44, art::kAccentSquad, f == 1); });
  art::sprite("s_menu_close", 160, 40, 80, 20, 1,
              [](Canvas& c, int) { menu_plate(c, 160, 40, art::kAccentStore, false); });
  // Smaller than the menu's own CLOSE, so that it stays inside the picture.
  art::sprite("s_picture_close", 120, 36, 60, 18, 1,
              [](Canvas& c, int) { menu_plate(c, 120, 36, art::kAccentStore, false); });
  art::sprite("s_menu_ranking", 180, 40, 90, 20, 1,
              [](Canvas& c, int) { menu_plate(c, 180, 40, art::kAccentInv, false); });
  art::sprite("s_menu_question", 200, 120, 100, 60, 1,
              [](Canvas& c, int) { menu_plate(c, 200, 120, art::kAccentLock, false); });
  art::sprite("s_menu_yes", 90, 36, 45, 18, 1,
              [](Canvas& c, int) { menu_plate(c, 90, 36, art::kAccentStore, false); });
  art::sprite("s_menu_no", 90, 36, 45, 18, 1,
              [](Canvas& c, int) { menu_plate(c, 90, 36, art::kAccentFire, false); });
  art::sprite("s_gui_map", kGuideWidth, kGuideHeight, kGuideWidth / 2, kGuideHeight / 2, 1,
              [](Canvas& c, int) { paint_hud_guide(c); });
  art::sprite("s_store_map", kGuideWidth, kGuideHeight, kGuideWidth / 2, kGuideHeight / 2, 1,
              [](Canvas& c, int) { paint_store_guide(c); });
}

}  // namespace frontend
