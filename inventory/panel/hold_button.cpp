/*
 * A press passes two checks: the step looks for a press box and arms timer 0, and the timer looks
 * again before letting the subclass act. Subclasses supply the place, the extra conditions and the
 * effect through virtual hooks, and timer 1 spaces the repeats.
 */
#include "inventory/panel/hold_button.h"

#include "battle/hud/art_hud.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"

namespace inventory {

void HoldButton::on_create() {
  image_index = 0;
  image_speed = 0;
}

bool HoldButton::pressed() const {
  eng::World& w = world();
  return !battle::hud::tap_target(w) && w.overlapping<battle::object_pressbox>(*this) != nullptr;
}

void HoldButton::on_step() {
  eng::World& w = world();
  if (keeps_place()) move_to(w.view().x + view_x(), w.view().y + view_y());
  // This comes before the press test, so a button whose inventory has closed arms nothing on its
  // last step.
  if (battle::hud::inv_clicked(w) == 0) {
    destroy();
    return;
  }
  if (pressed()) {
    on_armed();
    alarm[0] = 1;
  }
}

void HoldButton::on_alarm(int timer) {
  if (timer == 0) {
    // The hold-off is not over until its own run, also in the frame it ends.
    if (!pressed() || !alarm[1].idle() || !may_act()) return;
    act();
    image_index = 1;
    alarm[1] = kHoldOff;
  } else if (timer == 1) {
    finish();
  }
}

void HoldButton::on_draw_gui(eng::Draw& d) {
  if (!drawn()) return;
  d.sprite(sprite_index(), image_index, view_x(), view_y());
  if (const char* text = caption()) {
    battle::art::hud_caption(d, view_x(), view_y(), text, image_index == 1);
  }
}

}  // namespace inventory
