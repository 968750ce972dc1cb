// The command panel's pictures: a dark translucent board with the squad's
// accent, six order plates (their captions are drawn over them by the
// panel) and two arrow buttons that grey out when they do not apply.

#include <algorithm>
#include <cmath>

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "battle/hud/command_panel.h"

namespace battle {
namespace {

using art::faded;
using art::rgb;
using eng::Canvas;
using eng::Rgba;

constexpr int kPanelW = 200, kPanelH = 248;
constexpr int kOrderW = 90, kOrderH = 52;
constexpr int kMoveW = 50, kMoveH = 36;
constexpr Rgba kWeaponsAccent = rgb(255, 186, 60);
constexpr Rgba kSoonAccent = rgb(150, 156, 162);
constexpr Rgba kGrey = rgb(90, 94, 98);
constexpr Rgba kInk = rgb(14, 20, 24);

void order_plate(const char* name, Rgba accent) {
  art::sprite(name, kOrderW, kOrderH, kOrderW / 2.0, kOrderH / 2.0, 2,
              [accent](Canvas& c, int f) { art::hud_plate(c, kOrderW, kOrderH, accent, f == 1); });
}

void move_button(const char* name, bool up) {
  art::sprite(name, kMoveW, kMoveH, kMoveW / 2.0, kMoveH / 2.0, 3, [up](Canvas& c, int f) {
    const Rgba accent = f == 2 ? kGrey : art::kAccentSquad;
    art::hud_plate(c, kMoveW, kMoveH, accent, f == 1);
    const Rgba ink = f == 1 ? kInk : accent;
    const double cx = kMoveW / 2.0, tip = up ? 7 : kMoveH - 7, base = up ? kMoveH - 9 : 9;
    c.fill_polygon({cx, tip, cx + 12, (tip + base) / 2, cx - 12, (tip + base) / 2}, ink);
    c.fill_rect(cx - 4.5, std::min(base, (tip + base) / 2), 9, std::abs(base - (tip + base) / 2),
                ink);
  });
}

}  // namespace

void register_command_art() {
  art::sprite("sprite_comp_ord_frame", kPanelW, kPanelH, kPanelW / 2.0, kPanelH / 2.0, 1,
              [](Canvas& c, int) {
                c.clear(art::kClear);
                art::rounded_rect(c, 1, 1, kPanelW - 2, kPanelH - 2, 12, rgb(10, 16, 20, 215));
                art::rounded_rect(c, 4, 4, kPanelW - 8, 3, 1.5, faded(art::kAccentSquad, 200));
                // A rule above the move buttons.
                c.fill_rect(16, 186, kPanelW - 32, 2, faded(art::kAccentSquad, 120));
              });
  order_plate("s_protectcolony", art::kAccentSquad);
  order_plate("s_chngweap", kWeaponsAccent);
  order_plate("s_attackatwill", kSoonAccent);
  order_plate("s_stayidle", art::kAccentSquad);
  order_plate("s_followme", art::kAccentSquad);
  order_plate("s_stayandattack", art::kAccentSquad);
  move_button("s_movefront", true);
  move_button("s_moveback", false);
}

}  // namespace battle
