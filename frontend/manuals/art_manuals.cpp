#include "frontend/manuals/art_manuals.h"

#include <string>
#include <utility>

#include "battle/art/art.h"
#include "battle/art/art_scaled.h"
#include "engine/gfx/sprites.h"
#include "frontend/manuals/manual_pages.h"

namespace frontend {
namespace {

using battle::art::rgb;
using eng::Canvas;

constexpr int kButtonW = 118, kButtonH = 36;
constexpr int kIconSize = 96;
// Icons stand this far right of their place, clear of the longest lines beside them.
constexpr double kIconShift = 180;

void paint_buttons() {
  namespace art = battle::art;
  art::sprite("s_manual_button", kButtonW, kButtonH, kButtonW / 2.0, kButtonH / 2.0, 2,
              [](Canvas& c, int f) {
                art::push_button(c, kButtonW, kButtonH,
                                 f == 1 ? rgb(240, 200, 70) : rgb(52, 84, 58));
              });
  // Links lead on to another room: blue, with an arrow at the right end.
  art::sprite(
      "s_manual_link", kButtonW, kButtonH, kButtonW / 2.0, kButtonH / 2.0, 2, [](Canvas& c, int f) {
        art::push_button(c, kButtonW, kButtonH, f == 1 ? rgb(240, 200, 70) : rgb(44, 74, 120));
        c.fill_polygon({kButtonW - 14.0, 10, kButtonW - 6.0, 16, kButtonW - 14.0, 22},
                       rgb(220, 230, 240, 200));
      });
}

// An item kind's icon: the inventory's own cell picture of the kind, at twice
// its size; a plain crate while the inventory has none.
void paint_icon(std::string_view icon, std::string_view kind) {
  const std::string cell = "spr_cell_" + std::string(kind);
  battle::art::sprite(std::string(icon), kIconSize, kIconSize, -kIconShift, 0, 1,
                      [cell](Canvas& c, int) {
                        c.clear(battle::art::kClear);
                        const eng::SpriteId id = eng::Sprites::find(cell);
                        if (id != eng::kNoSprite) {
                          const eng::SpriteDef& def = eng::Sprites::get(id);
                          battle::art::ScaledCanvas big(c, kIconSize / double(def.width));
                          def.paint(big, 0);
                          return;
                        }
                        battle::art::framed_panel(c, kIconSize, kIconSize, battle::art::kWoodDark,
                                                  battle::art::kWood);
                        c.line(10, 10, 86, 86, 6, battle::art::kWoodDark);
                        c.line(86, 10, 10, 86, 6, battle::art::kWoodDark);
                      });
}

// The colony from above, at a sixth of its size: the walls, the house, the
// gate on the right, and outside it the ground where the zombies come from.
void paint_map() {
  constexpr double s = 1.0 / 6;
  battle::art::sprite("s_TutorialMap", 400, 267, 0, 0, 1, [](Canvas& c, int) {
    const auto rect = [&c](double x, double y, double w, double h, eng::Rgba col) {
      c.fill_rect(x * s, y * s, w * s, h * s, col);
    };
    c.clear(rgb(64, 58, 40));
    rect(0, 0, 2400, 32, rgb(40, 40, 36));
    rect(0, 1568, 2400, 32, rgb(40, 40, 36));
    rect(0, 0, 32, 1600, rgb(40, 40, 36));
    rect(2368, 0, 32, 1600, rgb(40, 40, 36));
    rect(192, 272, 1216, 1056, rgb(96, 104, 80));  // the colony's ground
    const eng::Rgba wall = rgb(150, 150, 140);
    rect(160, 240, 1280, 32, wall);
    rect(160, 1328, 1280, 32, wall);
    rect(160, 272, 32, 1056, wall);
    rect(1408, 272, 32, 428, wall);
    rect(1408, 900, 32, 428, wall);
    rect(1408, 700, 32, 200, rgb(230, 160, 40));  // the main gate
    rect(260, 340, 440, 360, rgb(120, 90, 60));   // the house
    rect(260, 340, 440, 20, rgb(170, 130, 90));
    rect(420, 668, 120, 32, rgb(70, 60, 50));                // its door
    c.fill_circle(1000 * s, 420 * s, 6, rgb(240, 200, 70));  // the slot machine
    c.fill_circle(1250 * s, 800 * s, 5, rgb(90, 170, 255));  // the protect point
    rect(200, 1000, 200, 120, rgb(80, 80, 80));              // the closed area
    for (const auto& [zx, zy] : {std::pair{2000.0, 400.0},
                                 {2150.0, 650.0},
                                 {2250.0, 900.0},
                                 {2150.0, 1150.0},
                                 {2000.0, 1350.0},
                                 {1850.0, 800.0}}) {
      c.fill_circle(zx * s, zy * s, 6, rgb(200, 50, 40));  // where zombies come out
      c.fill_circle(zx * s, zy * s, 3, rgb(90, 140, 60));
    }
    c.fill_rect(0, 0, 400, 3, rgb(240, 200, 70));
    c.fill_rect(0, 264, 400, 3, rgb(240, 200, 70));
    c.fill_rect(0, 0, 3, 267, rgb(240, 200, 70));
    c.fill_rect(397, 0, 3, 267, rgb(240, 200, 70));
  });
}

}  // namespace

void register_manual_art() {
  paint_buttons();
  paint_map();
  for (std::string_view room : item_rooms()) {
    for (const ItemPage& p : item_pages(room)) {
      if (!p.icon.empty()) paint_icon(p.icon, p.kind);
    }
  }
}

}  // namespace frontend
