/*
 * Runs the button that opens and closes the inventory. Each step pins it to the view and hands
 * touches to the shared press protocol; the alarms then do the work, timer 0 opening and timer 1
 * closing. inv_clicked says whether the inventory is open, the frame mirrors it, and pboxpress
 * holds the phase of the press: 0 lets an open through, open() leaves 1 and close() leaves 3.
 */
#include "inventory/inv_button.h"

#include <cmath>

#include "battle/hud/art_hud.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_press_protocol.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_frame.h"
#include "inventory/panel/scroll_buttons.h"

namespace inventory {
void object_inv::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_inv::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + kViewY);
  // Other code can close the inventory by clearing inv_clicked alone; the frame follows here,
  // without the sound that close() plays.
  if (image_index != 0 && inv_clicked == 0) image_index = 0;
  // While the other finger drags on the fire pad the button holds its state.
  battle::run_press_protocol(*this, pboxpress, inv_clicked,
                             {.may_open = true, .settle_needs_no_fire_box = true});
}

void object_inv::on_alarm(int timer) {
  eng::World& w = world();
  const bool pressed = w.overlapping<battle::object_pressbox>(*this) != nullptr;
  if (timer == 0 && pressed && pboxpress == 0) {
    namespace hud = battle::hud;
    // A refused open changes nothing: pboxpress stays 0, so a later touch can try again once the
    // screen in the way is gone.
    if (image_index == 0 && inv_clicked == 0 && w.exists<battle::object_selectring>() &&
        !hud::trade_screen(w) && !hud::gate_question(w) && !hud::tutorial_close(w) &&
        !hud::day_card(w) && !hud::day_end_card(w) && !hud::slot_screen(w)) {
      open();
    }
  } else if (timer == 1) {
    close();
  }
}

void object_inv::open() {
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  image_index = 1;
  inv_clicked = 1;
  const double vx = w.view().x, vy = w.view().y;
  w.create<object_inv_frame>(vx + object_inv_frame::kViewX, vy + object_inv_frame::view_y_for(0));
  w.create<object_inv_scrollleft>(x, y);
  w.create<object_inv_scrollright>(x, y);
  w.create<object_inv_scrollup>(x, y);
  w.create<object_inv_scrolldown>(x, y);
  // The control may not exist, hence the test. Its flag and its phase go back to 0 together, so it
  // holds no half-finished press.
  if (battle::object_compcontrol* c = w.first<battle::object_compcontrol>()) {
    c->compcont_pressed = 0;
    c->pboxpress = 0;
  }
  pboxpress = 1;
}

void object_inv::close() {
  eng::World& w = world();
  // Skipped when the inventory was already closed, so there is no second sound and itemselected
  // keeps its value.
  if (image_index == 1 && inv_clicked == 1) {
    w.audio().play("snd_bpress01");
    image_index = 0;
    inv_clicked = 0;
    battle::globals(w).itemselected = 0;
  }
  // Also when something else closed it first: the cycle ends here.
  inv_clicked = 0;
  pboxpress = 3;
}

void object_inv::on_draw_gui(eng::Draw& d) {
  if (image_index == 1) d.sprite(eng::Sprites::require("s_cornerframe"), 0, 780, 5);
  d.sprite_ext(sprite_index(), image_index, kViewX, kViewY, image_xscale, image_yscale, 0,
               image_blend, image_alpha);
  battle::art::hud_caption(d, kViewX + 9, kViewY, "INV", image_index == 1);
  if (inv_clicked != 1) return;
  // The page is rounded before it picks a title: 2.6 shows page 3, while 6.5 rounds to 7 and shows
  // none.
  const long p = std::lround(page);
  if (p < 0 || p >= kPages) return;
  d.set_font("font_ammo");
  d.set_colour(eng::c_red);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text(kTitleViewX, kTitleViewY, page_title(static_cast<int>(p)));
  d.set_halign(eng::HAlign::kLeft);
}

void object_inv::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("inv_clicked", inv_clicked);
  v("page", page);
  v("pboxpress", pboxpress);
}

void register_inv_button() {
  namespace art = battle::art;
  using art::rgb;
  // A plate with a backpack at its left end.
  art::sprite("sprite_inv", 92, 30, 46, 15, 2, [](eng::Canvas& c, int f) {
    art::hud_plate(c, 92, 30, art::kAccentInv, f == 1);
    // The two colours swap on frame 1, so the backpack stays visible on the lit plate.
    const eng::Rgba ink = f ? rgb(40, 24, 6) : art::kAccentInv;
    c.fill_rect(10, 9, 14, 14, ink);
    c.fill_rect(13, 6, 8, 4, ink);
    c.fill_rect(12, 14, 10, 2, f ? art::kAccentInv : rgb(40, 24, 6));
  });
  // Brackets the column's top right while the inventory is open; it starts
  // below the page title, which can run out to the edge of the view.
  art::sprite("s_cornerframe", 22, 60, 20, 1, 1, [](eng::Canvas& c, int) {
    c.clear(rgb(0, 0, 0, 0));
    // Drawn at y 5 with its origin at y 1, the bracket begins at 5 - 1 + 20 = 24.
    c.fill_rect(10, 20, 12, 5, art::kAccentInv);
    c.fill_rect(17, 20, 5, 40, art::kAccentInv);
  });
  eng::Kinds::add<object_inv>("object_inv",
                              {.sprite = "sprite_inv", .depth = -100, .takes_presses = true});
  eng::Kinds::bind<battle::InvButton, object_inv>();
}

}  // namespace inventory
