/*
 * Turns touches on a button into open and close timers; the button's own timer handlers do the
 * opening and closing and set states 1 and 3.
 */
#include "battle/hud/hud_press_protocol.h"

#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "engine/core/world.h"

namespace battle {

void run_press_protocol(eng::Instance& button, double& pboxpress, double& open_flag,
                        PressProtocolRules rules) {
  eng::World& w = button.world();
  const bool pressed = w.overlapping<object_pressbox>(button) != nullptr;
  const bool fire_box = hud::fire_box(w);
  const bool tap_target = hud::tap_target(w);
  // This also arms at 1 and 3, so the handler must check the state itself, as COMMAND's does by
  // returning unless pboxpress is 0.
  if (pressed && pboxpress != 2 && !fire_box && hud::locked(w) && !tap_target && rules.may_open) {
    button.alarm[0] = 1;
  }
  if (!pressed && pboxpress == 1 && !(rules.settle_needs_no_fire_box && fire_box)) pboxpress = 2;
  if (pressed && pboxpress == 2 && !fire_box && !tap_target) button.alarm[1] = 1;
  if (!pressed && pboxpress == 3 && !fire_box) {
    pboxpress = 0;
    open_flag = 0;
  }
}

}  // namespace battle
