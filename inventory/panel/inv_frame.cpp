#include "inventory/panel/inv_frame.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/options/item_options.h"
#include "inventory/options/recruit_option.h"
#include "inventory/panel/inv_cell.h"
#include "inventory/panel/scroll_buttons.h"

namespace inventory {
namespace {

// The column's place by scroll position: uneven steps of 61, 67, then 64.
constexpr std::array<double, 7> kViewY = {420, 359, 292, 228, 164, 100, 36};
// A count's place: right of the column's centre line, below its cell's centre.
constexpr double kCountViewX = 745, kCountBelowCell = 26;

int current_page(eng::World& w) {
  const battle::InvButton* inv = w.first<battle::InvButton>();
  return inv ? static_cast<int>(std::lround(inv->page)) : 0;
}

bool page_button_pressed(eng::World& w) {
  const object_inv_scrollright* next = w.first<object_inv_scrollright>();
  const object_inv_scrollleft* prev = w.first<object_inv_scrollleft>();
  return next && prev && (next->image_index == 1 || prev->image_index == 1);
}

}  // namespace

double object_inv_frame::view_y_for(double scroll) {
  const long s = std::lround(scroll);
  return kViewY[static_cast<size_t>(s < 0 ? 0 : s > kMaxScroll ? kMaxScroll : s)];
}

void object_inv_frame::on_create() {
  image_index = 0;
  image_speed = 0;
  scrollnumber = 0;
}

void object_inv_frame::make_page_cells(int page) {
  eng::World& w = world();
  const auto kinds = page_kinds(page);
  if (kinds.empty() || cell_of(w, *kinds.front())) return;
  for (const ItemKind* k : kinds) {
    const eng::KindId cell = k->cell_kind();
    if (cell != eng::kNoKind) w.create(cell, x, y + row_offset(k->row));
  }
}

void object_inv_frame::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + view_y_for(scrollnumber));
  // A page change brings the column back to its top.
  if (page_button_pressed(w)) scrollnumber = 0;
  make_page_cells(current_page(w));
  if (battle::hud::inv_clicked(w) == 0) {
    destroy();
    // However the inventory closed, the selection ends with it: a selection
    // left alive would hold its ghost with no PLACE or CANCEL and keep a
    // reopened inventory from taking any choice.
    battle::globals(w).itemselected = 0;
  }
  if (!battle::hud::tap_target(w) && w.overlapping<battle::object_pressbox>(*this)) alarm[0] = 1;
  // The options act here, on the frame of their press, before the touch
  // marker's own step takes the used buttons away.
  mark_touched_items(w);
  placement_upkeep(*this);
  take_back(w);
  repair(w);
  destroy_item(w);
  end_selection(*this);
  offer_recruit(w);
}

void object_inv_frame::on_alarm(int timer) {
  if (timer == 0) select_cell(*this);
}

void object_inv_frame::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  const int page = current_page(w);
  const double scroll = std::lround(scrollnumber);
  d.sprite(sprite_index(), page, kViewX, view_y_for(scroll));
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  battle::object_sol_idle* s =
      ring ? w.at_point<battle::object_sol_idle>(ring->x, ring->y) : nullptr;
  if (!s || s->selected != 1) return;
  d.set_font("font_ammo");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  // Each count rides with its own cell, which follows the column's uneven
  // scroll steps; every row of every page has one.
  for (const ItemKind* k : page_kinds(page)) {
    const double ty = view_y_for(scroll) + row_offset(k->row) + kCountBelowCell;
    d.text(kCountViewX, ty, std::to_string(std::lround(k->count_of(*s))));
  }
}

void object_inv_frame::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("scrollnumber", scrollnumber);
  v("one", one);
  v("two", two);
  v("three", three);
  v("four", four);
  v("five", five);
  v("six", six);
  v("seven", seven);
  v("eight", eight);
  v("nine", nine);
  v("ten", ten);
  v("eleven", eleven);
  v("twelve", twelve);
}

void register_inv_frame() {
  eng::Kinds::add<object_inv_frame>(
      "object_inv_frame", {.sprite = "sprite_inv_frame", .depth = -98, .takes_presses = true});
}

}  // namespace inventory
