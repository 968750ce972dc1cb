// The soldier bitten to death: flat on his back in a spreading pool of blood,
// his helmet knocked off, twitching as he turns.

#include <cmath>

#include "battle/art/art.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {

void register_soldier_death_art() {
  constexpr int kFrames = 6;
  sprite(
      "s_sol_bitenup", 64, 64, 32, 32, kFrames,
      [](eng::Canvas& c, int f) {
        c.clear(rgb(0, 0, 0, 0));
        const double spread = 12 + 2.5 * f;
        c.fill_ellipse(30, 34, spread + 6, spread, rgb(110, 10, 12, 200));
        c.fill_ellipse(26, 38, spread * 0.6, spread * 0.5, rgb(80, 5, 8, 200));
        const double twitch = std::sin(f * eng::kPi / 2) * 2;
        // Legs, body and arms flung wide.
        c.line(14, 26, 6, 20 + twitch, 5, rgb(62, 80, 34));
        c.line(14, 38, 6, 44 - twitch, 5, rgb(62, 80, 34));
        c.fill_ellipse(26, 32, 13, 9, rgb(22, 28, 16));
        c.fill_ellipse(26, 32, 12, 8, rgb(96, 122, 54));
        c.line(32, 25, 40, 14 + twitch, 4, rgb(96, 122, 54));
        c.line(32, 39, 42, 48 - twitch, 4, rgb(96, 122, 54));
        c.fill_circle(41, 14 + twitch, 2.6, rgb(150, 160, 130));
        c.fill_circle(43, 48 - twitch, 2.6, rgb(150, 160, 130));
        // Grey, bitten skin; the helmet lies apart.
        c.fill_circle(41, 32, 6, rgb(22, 28, 16));
        c.fill_circle(41, 32, 5.2, rgb(150, 160, 130));
        c.fill_circle(52, 22, 6, rgb(22, 28, 16));
        c.fill_circle(52, 22, 5.2, rgb(74, 98, 46));
        c.fill_circle(38, 35, 2, rgb(150, 20, 20));
      },
      eng::Mask::box(14, 20, 48, 44));
}

}  // namespace battle::art
