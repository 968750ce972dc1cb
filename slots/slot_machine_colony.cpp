/*
 * Draws the colony's slot machine as a single-frame picture and registers its kind with that
 * picture. The kind adds no behaviour to a plain instance, so whatever the machine does is decided
 * elsewhere.
 */
#include "slots/slot_machine_colony.h"

#include "battle/art/art.h"
#include "engine/core/kinds.h"

namespace slots {

void register_slot_machine_colony() {
  using battle::art::rgb;
  battle::art::sprite("s_slotmachine_colony", 56, 72, 28, 36, 1, [](eng::Canvas& c, int) {
    c.clear(rgb(0, 0, 0, 0));
    c.fill_rect(2, 6, 52, 64, rgb(150, 20, 30));
    c.fill_rect(6, 10, 44, 22, rgb(240, 220, 120));
    // The windows start at x 9, 23 and 37; the discs below keep the same step of 14 to stay inside
    // them.
    for (int i = 0; i < 3; ++i) c.fill_rect(9 + i * 14, 13, 11, 16, rgb(255, 255, 255));
    c.fill_circle(15, 21, 4, rgb(220, 30, 30));
    c.fill_circle(29, 21, 4, rgb(40, 160, 40));
    c.fill_circle(43, 21, 4, rgb(230, 180, 0));
    c.fill_rect(10, 40, 36, 8, rgb(60, 10, 15));
    c.line(52, 16, 54, 40, 3, rgb(180, 180, 180));
    c.fill_circle(53, 12, 5, rgb(230, 40, 40));
  });
  eng::Kinds::add<o_Slotmachine_Colony>("o_Slotmachine_Colony",
                                        {.sprite = "s_slotmachine_colony", .depth = -3});
}

}  // namespace slots
