// The level controller's back key: the pause menu, which stops the level, or
// a hint while the day card is up; nothing while the slot machine is open.

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "engine/core/world.h"
#include "frontend/pause_menu.h"
#include "inventory/inv_button.h"

namespace battle {
namespace {

constexpr int kStartTheDayFirst = 25;

template <class Part>
Part* create_on_view(eng::World& w, double vx, double vy) {
  return w.create<Part>(w.view().x + vx, w.view().y + vy);
}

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
  if (inventory::object_inv* inv = w.first<inventory::object_inv>()) inv->inv_clicked = 0;
  // Only once the HUD is built.
  if (object_compcontrol* c = w.first<object_compcontrol>()) {
    c->compcont_pressed = 0;
    open_pause_menu();
  }
}

// The ranking button comes first, while the day cycle it reads is active;
// then everything stops, the controller itself included, so the key acts
// once, and the rest of the menu is built over the stopped level.
void object_UIcontroller::open_pause_menu() {
  using namespace frontend;
  eng::World& w = world();
  auto* ranking = create_on_view<o_AddRankingButton>(w, 150, 250);
  ranking->image_xscale -= 0.2;
  ranking->image_yscale -= 0.2;
  w.deactivate_all();
  w.activate(*ranking);
  auto* ranks = create_on_view<o_ChecktRanks>(w, 150, 300);
  ranks->image_xscale = ranks->image_yscale = 0.8;
  create_on_view<object_menu_frame>(w, 392, 256);
  create_on_view<object_menuquit>(w, 392, 130);
  create_on_view<o_dontsavequit>(w, 392, 190);
  create_on_view<o_gui_map_btn>(w, 392, 250);
  create_on_view<o_store_map_btn>(w, 392, 310);
  auto* close = create_on_view<o_menu_close>(w, 392, 400);
  close->image_xscale = close->image_yscale = 1.2;
}

}  // namespace battle
