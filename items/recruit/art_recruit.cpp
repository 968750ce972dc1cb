// The recruit ticket: a buff card with a soldier's badge that glints as it
// lies there.

#include "items/common/art_kit.h"
#include "items/recruit/recruit_ticket.h"

namespace items {

using namespace items::art;

void register_recruit_art() {
  item_sprite("s_SoldierRecTicket", 44, 30, 40, 26, false, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    box(c, 1, 2, 42, 26, rgb(232, 214, 160));
    c.fill_rect(3, 4, 38, 4, rgb(190, 60, 40));
    c.fill_circle(12, 18, 6, rgb(80, 100, 60));
    c.fill_circle(12, 16, 2.5, rgb(220, 190, 150));
    c.fill_rect(9, 19, 6, 4, rgb(220, 190, 150));
    for (int k = 0; k < 3; ++k) c.fill_rect(22, 12 + k * 5, 17 - k * 4, 2, rgb(120, 100, 70));
    if (f == 1) c.fill_polygon({36, 20, 38, 16, 40, 20, 38, 24}, rgb(255, 255, 240));
  });
}

}  // namespace items
