/*
 * Shows the STORE button and opens the trade screen when a press is allowed. The frame number
 * doubles as the open flag: a press sets it to 1, and close_trade_screen sets it back to 0. Before
 * the screen opens, the press clears the inventory and COMMAND press flags.
 */
#include "store/store_button.h"

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/hud/art_hud.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/rules/globals.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "store/screen/trade_screen.h"

namespace store {

void o_store::on_create() {
  image_index = 0;
  image_speed = 0;
}

// Keeps the room position under the picture, which on_draw_gui places at fixed view coordinates.
void o_store::on_step() { move_to(world().view().x + kViewX, world().view().y + kViewY); }

void o_store::on_press() {
  eng::World& w = world();
  // Even a refused press drops the inventory's selection and its ghost.
  battle::globals(w).itemselected = 0;
  namespace hud = battle::hud;
  // The press goes on only when the button is at frame 0, hud::locked is true, a select ring
  // exists and none of the listed screens, cards or questions is up.
  if (image_index != 0 || !hud::locked(w) || !w.exists<battle::object_selectring>() ||
      hud::trade_screen(w) || hud::tutorial_close(w) || hud::day_card(w) || hud::day_end_card(w) ||
      hud::slot_screen(w) || hud::gate_question(w)) {
    return;
  }
  w.audio().play("snd_cashreg");
  image_index = 1;
  // Either button may be absent, so both lookups are tested for null.
  if (battle::InvButton* inv = w.first<battle::InvButton>()) {
    inv->inv_clicked = 0;
    inv->pboxpress = 0;
  }
  // The COMMAND button keeps its look until the screen closes.
  if (battle::object_compcontrol* c = w.first<battle::object_compcontrol>()) {
    c->compcont_pressed = 0;
    c->pboxpress = 0;
  }
  open_trade_screen(w);
}

void o_store::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, kViewX, kViewY, image_xscale, image_yscale, 0,
               image_blend, image_alpha);
  battle::art::hud_caption(d, kViewX + 9, kViewY, "STORE", image_index == 1);
}

void register_store_button() {
  using battle::art::rgb;
  // A plate with a coin at its left end.
  battle::art::sprite("s_store", 92, 30, 46, 15, 2, [](eng::Canvas& c, int f) {
    battle::art::hud_plate(c, 92, 30, battle::art::kAccentStore, f == 1);
    c.fill_circle(16, 15, 8, rgb(40, 30, 8));
    c.fill_circle(16, 15, 6.5, rgb(250, 204, 60));
    c.fill_rect(14.8, 10.5, 2.4, 9, rgb(150, 110, 20));
  });
  eng::Kinds::add<o_store>("o_store", {.sprite = "s_store", .depth = -100});
  eng::Kinds::bind<battle::StoreButton, o_store>();
}

}  // namespace store
