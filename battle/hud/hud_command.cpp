#include "battle/hud/hud_command.h"

#include "battle/hud/art_hud.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/hud_press_protocol.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void object_compcontrol::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_compcontrol::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + kViewY);
  if (hud::inv_frame(w) == 1) compcont_pressed = 0;
  // The look follows the panel: whoever shut the panel (the gate switch, the
  // back key, the day-end card), COMMAND shows it shut, so the switches that
  // wait for COMMAND's resting look never wait for a ritual of reopening it.
  if (compcont_pressed == 0) image_index = 0;
  run_press_protocol(*this, pboxpress, compcont_pressed,
                     {.may_open = !hud::day_card(w) && !hud::day_end_card(w)});
}

void object_compcontrol::on_alarm(int timer) {
  eng::World& w = world();
  if (timer == 0) {
    if (!w.overlapping<object_pressbox>(*this) || pboxpress != 0) return;
    if (compcont_pressed != 0 || hud::trade_screen(w) || hud::gate_question(w) ||
        hud::tutorial_close(w) || hud::slot_screen(w) || w.count<object_sol_idle>() <= 1) {
      return;
    }
    w.audio().play("snd_bpress01");
    image_index = 1;
    compcont_pressed = 1;
    if (InvButton* inv = w.first<InvButton>()) {
      inv->inv_clicked = 0;
      inv->pboxpress = 0;
      // Its look shut with it: INV's own step, later in this frame, would
      // leave it open for this step to take for an inventory still open.
      inv->image_index = 0;
    }
    globals(w).itemselected = 0;
    w.create<object_comp_ord_frame>(x, y);
    pboxpress = 1;
  } else if (timer == 1) {
    compcont_pressed = 0;
    image_index = 0;
    pboxpress = 3;
  }
}

void object_compcontrol::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, kViewX, kViewY, image_xscale, image_yscale, 0,
               image_blend, image_alpha);
  // A long word on a short button: a little smaller, so it clears the edge.
  art::hud_caption(d, kViewX, kViewY, "COMMAND", image_index == 1, 0.85);
}

void object_compcontrol::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("command", command);
  v("compcont_pressed", compcont_pressed);
  v("pboxpress", pboxpress);
}

void register_hud_command() {
  eng::Kinds::add<object_compcontrol>(
      "object_compcontrol", {.sprite = "sprite_compcontrol", .depth = -100, .takes_presses = true});
}

}  // namespace battle
