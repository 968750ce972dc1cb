#include "slots/machine/slot_machine_colony.h"

#include <string_view>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_lock.h"
#include "battle/hud/popup.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/save_game.h"
#include "slots/machine/art_machine.h"
#include "slots/screen/slot_screen.h"

namespace slots {
namespace {

constexpr double kHintDx = -1, kHintDy = 60;

// Panels of the inventory, the squad's commands and the timer C4 that come
// with other parts of the game; a kind not in this build has no instances.
constexpr std::string_view kPanels[] = {"object_comp_ord_frame", "object_inv_frame",
                                        "o_TimerC4Base"};

bool any_panel_open(eng::World& w) {
  for (std::string_view kind : kPanels) {
    if (battle::exists_named(w, kind)) return true;
  }
  return false;
}

}  // namespace

bool may_open_slot_screen(eng::World& w) {
  if (!w.exists<battle::object_maingateswitch>()) return false;
  if (w.exists<battle::object_gateask>() || w.exists<battle::o_dayframe>() ||
      w.exists<battle::o_dayendcont>() || w.exists<battle::TradeScreen>() ||
      w.exists<battle::o_tutorialController>() || any_panel_open(w)) {
    return false;
  }
  const battle::o_gui_lock* lock = w.first<battle::o_gui_lock>();
  return lock && lock->image_index == 0;
}

void o_Slotmachine_Colony::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_Slotmachine_Colony::on_step() {
  eng::World& w = world();
  if (!w.exists<o_SlotPressButton>() && w.overlapping<battle::object_selectring>(*this)) {
    w.create<o_SlotPressButton>(x + kHintDx, y + kHintDy);
  }
}

void o_Slotmachine_Colony::on_release() {
  eng::World& w = world();
  if (may_open_slot_screen(w)) {
    // Saved first, so the file holds the walking speed of the preparation phase.
    save::scr_save(w);
    if (!w.exists<battle::SlotScreen>()) {
      w.audio().play("snd_placement");
      build_slot_screen(w);
    }
    battle::globals(w).ply_move_speed = 0;
    return;
  }
  // Over the trade screen, or under the COMMAND button, the release was not
  // meant for the machine: no message then.
  if (w.exists<battle::TradeScreen>() || w.overlapping<battle::object_compcontrol>(*this)) return;
  battle::replace_popup(w, kRefusedMessage);
}

void o_SlotPressButton::on_draw(eng::Draw& d) {
  draw_self(d);
  draw_hint_caption(d, x, y);
}

void register_slot_machine() {
  register_slot_machine_art();
  eng::Kinds::add<o_Slotmachine_Colony>("o_Slotmachine_Colony",
                                        {.sprite = "s_slotmachine_colony", .depth = -3});
  eng::Kinds::add<o_SlotPressButton>("o_SlotPressButton",
                                     {.sprite = "s_SlotPressButton", .depth = -2});
}

}  // namespace slots
