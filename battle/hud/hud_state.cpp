/*
 * Answers the HUD's questions about other controls by looking up the first instance of a type, or
 * whether one exists, on each call. Nothing is cached or changed here, so an answer holds only for
 * the moment of asking and can differ later in the same frame.
 */
#include "battle/hud/hud_state.h"

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/level_controller.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/world.h"

namespace battle::hud {

// A missing controller counts as locked, which lets the press protocol still open INV and COMMAND;
// it arms opening only while this is true.
bool locked(eng::World& w) {
  const object_UIcontroller* ui = w.first<object_UIcontroller>();
  return !ui || ui->gui_lock == 1;
}

double inv_clicked(eng::World& w) {
  const InvButton* inv = w.first<InvButton>();
  return inv ? inv->inv_clicked : 0;
}

double inv_frame(eng::World& w) {
  const InvButton* inv = w.first<InvButton>();
  return inv ? inv->image_index : 0;
}

double compcont_pressed(eng::World& w) {
  const object_compcontrol* c = w.first<object_compcontrol>();
  return c ? c->compcont_pressed : 0;
}

// The frame is separate from compcont_pressed: COMMAND's step resets it to 0 once the flag is 0,
// so the two can disagree until that step has run.
double compcont_frame(eng::World& w) {
  const object_compcontrol* c = w.first<object_compcontrol>();
  return c ? c->image_index : 0;
}

bool tap_target(eng::World& w) { return w.exists<object_pointtarget>(); }
bool fire_box(eng::World& w) { return w.exists<o_rf_box>(); }

double joyrottouch(eng::World& w) {
  const o_joyrotate_frame* j = w.first<o_joyrotate_frame>();
  return j ? j->joyrottouch : 0;
}

double joymovetouch(eng::World& w) {
  const o_joymove_frame* j = w.first<o_joymove_frame>();
  return j ? j->joymovetouch : 0;
}

bool trade_screen(eng::World& w) { return w.exists<TradeScreen>(); }
bool slot_screen(eng::World& w) { return w.exists<SlotScreen>(); }
bool pause_menu(eng::World& w) { return w.exists<PauseMenu>(); }
bool gate_question(eng::World& w) { return w.exists<object_gateask>(); }
bool day_card(eng::World& w) { return w.exists<o_dayframe>(); }
bool day_end_card(eng::World& w) { return w.exists<o_dayendcont>(); }
bool tutorial_close(eng::World& w) { return w.exists<o_close_tutorial>(); }
bool tutorial(eng::World& w) { return w.exists<o_tutorialController>(); }

}  // namespace battle::hud
