#include "inventory/panel/inv_cell.h"

#include <utility>

#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_frame.h"

namespace inventory {

template <int I>
const ItemKind& InvCellOf<I>::item() const {
  return item_kinds()[I];
}

const ItemKind& InvCell::item() const { return item_kinds()[0]; }

double row_offset(int row) {
  // Rows 65 apart: row 6 lies 43 above the panel's position, row 7 22 below.
  return row <= 6 ? -(368.0 - 65.0 * (row - 1)) : 22.0 + 65.0 * (row - 7);
}

void InvCell::on_create() {
  image_index = 0;
  image_speed = 0;
}

void InvCell::on_step() {
  eng::World& w = world();
  if (const object_inv_frame* panel = w.first<object_inv_frame>()) {
    move_to(panel->x, panel->y + row_offset(item().row));
  }
  if (battle::globals(w).itemselected == 0) image_index = 0;
  const battle::InvButton* inv = w.first<battle::InvButton>();
  if (!inv || inv->inv_clicked == 0 || inv->page != item().page) destroy();
}

// Drawn at its row of the panel's place on the screen, so that the column
// holds together while the view follows a walking soldier.
void InvCell::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  if (const object_inv_frame* panel = world().first<object_inv_frame>()) {
    d.sprite(sprite_index(), image_index, object_inv_frame::kViewX,
             object_inv_frame::view_y_for(panel->scrollnumber) + row_offset(item().row));
  } else {
    d.sprite(sprite_index(), image_index, x - v.x, y - v.y);
  }
}

namespace {

template <int... I>
void add_cells(std::integer_sequence<int, I...>) {
  (eng::Kinds::add<InvCellOf<I>, InvCell>(
       item_kinds()[I].cell,
       {.sprite = std::string("spr_cell_") + item_kinds()[I].name, .depth = -99}),
   ...);
}

}  // namespace

void register_cells() {
  eng::Kinds::add<InvCell>("o_inv_cell", {.depth = -99});
  add_cells(std::make_integer_sequence<int, kKindCount>{});
}

}  // namespace inventory
