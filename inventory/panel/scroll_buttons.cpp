/*
 * Turns accepted presses into changes of state held by other objects: the page on the INV button
 * and the scroll position on the panel. The panel reads both in its own step, where it moves the
 * column and makes the cells of the new page.
 */
#include "inventory/panel/scroll_buttons.h"

#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_frame.h"
#include "inventory/placement/placement_scripts.h"

namespace inventory {

bool ScrollButton::keeps_place() const { return world().exists<object_inv_frame>(); }

void PageButton::on_armed() { scr_SecOptions_Destroy(world()); }

void PageButton::turn_page(int by) {
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  battle::globals(w).itemselected = 0;
  if (battle::InvButton* inv = w.first<battle::InvButton>()) {
    // Adding kPageCount before the remainder keeps a step back from page 0 from going negative: 0
    // - 1 + kPageCount gives kPageCount - 1, the last page.
    inv->page = (static_cast<int>(inv->page) + by + kPageCount) % kPageCount;
  }
}

void object_inv_scrollup::act() {
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  // A higher number puts the column higher on the view: going from 0 to 1 changes its y from 420
  // to 359.
  if (object_inv_frame* panel = w.first<object_inv_frame>(); panel && panel->scrollnumber < 6) {
    panel->scrollnumber += 1;
  }
}

void object_inv_scrolldown::act() {
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  if (object_inv_frame* panel = w.first<object_inv_frame>(); panel && panel->scrollnumber > 0) {
    panel->scrollnumber -= 1;
  }
}

void register_scroll_buttons() {
  using eng::Kinds;
  Kinds::add<object_inv_scrollright>(
      "object_inv_scrollright",
      {.sprite = "sprite_inv_scrollright", .depth = -104, .takes_presses = true});
  Kinds::add<object_inv_scrollleft>(
      "object_inv_scrollleft",
      {.sprite = "sprite_inv_scrollleft", .depth = -104, .takes_presses = true});
  Kinds::add<object_inv_scrollup>(
      "object_inv_scrollup",
      {.sprite = "sprite_inv_scrollup", .depth = -104, .takes_presses = true});
  Kinds::add<object_inv_scrolldown>(
      "object_inv_scrolldown",
      {.sprite = "sprite_inv_scrolldown", .depth = -104, .takes_presses = true});
}

}  // namespace inventory
