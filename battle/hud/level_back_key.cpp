// The level controller's back key: the pause menu, which stops the level, or
// a hint while the day card is up; nothing while the slot machine is open.

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "battle/rules/outer_kinds.h"
#include "battle/rules/outer_services.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kStartTheDayFirst = 25;

}  // namespace

void object_UIcontroller::read_back_key() {
  eng::World& w = world();
  if (!w.input().key(eng::kBackKey)) return;
  if (hud::slot_screen(w)) return;
  if (hud::day_card(w)) {
    raise_popup(w, kStartTheDayFirst);
    return;
  }
  w.audio().stop_all();
  if (o_zcontroller* z = w.first<o_zcontroller>()) z->alarm[0] = -1;
  const bool tutorial = hud::tutorial_close(w);
  if (w.room_name() == "rm_level01" && !hud::pause_menu(w) && !tutorial) {
    w.audio().play("snd_bpress01");
  }
  // Readying the switch also dismisses an open gate question.
  if (object_maingateswitch* gate = w.first<object_maingateswitch>()) gate->image_index = 1;
  if (tutorial) return;
  if (InvButton* inv = w.first<InvButton>()) inv->inv_clicked = 0;
  // Only once the HUD is built.
  if (object_compcontrol* c = w.first<object_compcontrol>()) {
    c->compcont_pressed = 0;
    battle::open_pause_menu(w);
  }
}

}  // namespace battle
