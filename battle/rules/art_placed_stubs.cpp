// Blast and status areas, and the fire turret's bullet, that the zombie pass
// reacts to. Areas are see-through washes; their circles are their masks.

#include "battle/art/art.h"
#include "battle/art/art_sets.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

void area(const char* name, int radius, Rgba fill, Rgba edge) {
  const int d = radius * 2;
  sprite(
      name, d, d, radius, radius, 1,
      [radius, fill, edge](Canvas& c, int) {
        c.clear(kClear);
        c.fill_circle(radius, radius, radius, fill);
        c.ring(radius, radius, radius - 1.5, 3, edge);
      },
      eng::Mask::circle(radius, radius, radius));
}

}  // namespace

void register_placed_stub_art() {
  area("s_mineradius", 64, rgb(255, 150, 40, 90), rgb(255, 200, 80, 160));
  area("s_miniradius", 32, rgb(255, 170, 60, 90), rgb(255, 210, 90, 160));
  area("s_mnukeradius", 8, rgb(255, 250, 200, 110), rgb(255, 255, 230, 180));
  area("s_sawfanradius", 40, rgb(200, 200, 210, 60), rgb(230, 230, 240, 140));
  area("s_FreezeMineRadius", 64, rgb(140, 210, 255, 90), rgb(220, 245, 255, 170));
  area("s_PoisionMineRadius", 48, rgb(60, 180, 40, 90), rgb(120, 230, 80, 170));
  area("s_FireMineRadius", 64, rgb(255, 90, 20, 90), rgb(255, 170, 40, 170));
  sprite("s_FireTurrBullet", 12, 12, 6, 6, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_circle(6, 6, 5.5, rgb(255, 120, 20, 200));
    c.fill_circle(6, 6, 3, rgb(255, 230, 120));
  });
}

}  // namespace battle::art
