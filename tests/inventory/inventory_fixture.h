#pragma once

// A new game in its preparation phase with the inventory driven by the first
// finger, as a player would: INV, the page and scroll buttons, the cells,
// PLACE and CANCEL, all at their places on the view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/hud_fixture.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "items/common/placeable.h"

namespace inventory_test {

using inventory::ItemKind;

// Where the inventory's controls stand on the view.
inline constexpr double kColumnX = 736;
inline constexpr double kNextX = 736, kNextY = 448;
inline constexpr double kPrevX = 640, kPrevY = 448;
inline constexpr double kUpX = 650, kUpY = 310;
inline constexpr double kDownX = 650, kDownY = 374;
inline constexpr double kCancelX = 610, kCancelY = 70;
inline constexpr double kPlaceX = 610, kPlaceY = 200;

class Inventory : public hud_test::Prepared {
 protected:
  battle::InvButton* inv() { return w().first<battle::InvButton>(); }
  bool open() { return inv() && inv()->inv_clicked == 1; }
  double itemselected() { return level.globals().itemselected; }

  // A press that stays `frames` frames, then a frame with the finger up.
  void press(double vx, double vy, int frames = 2) {
    down(0, vx, vy);
    step(frames);
    up(0);
    step();
  }
  void open_inventory() {
    ASSERT_FALSE(open());
    press(hud_test::kInvX, hud_test::kInvY);
    ASSERT_TRUE(open());
  }
  void close_inventory() { press(hud_test::kInvX, hud_test::kInvY); }
  // Pages with the next-page button until `page` shows.
  void go_to_page(int page) {
    for (int i = 0; i < 7 && std::lround(inv()->page) != page; ++i) {
      press(kNextX, kNextY);
      step(6);  // past the button's hold-off
    }
    ASSERT_EQ(std::lround(inv()->page), page);
  }
  // Scrolls the column to `target` with the scroll buttons.
  void scroll_to(int target) {
    for (int i = 0; i < 8; ++i) {
      const double now = field("object_inv_frame", "scrollnumber");
      if (now == target) return;
      press(now < target ? kUpX : kDownX, now < target ? kUpY : kDownY);
      step(6);
    }
    ASSERT_EQ(field("object_inv_frame", "scrollnumber"), target);
  }
  // Presses the cell of `k` on an open inventory: its page, scrolled so that
  // its row is clear of the buttons over the column.
  void press_cell(const ItemKind& k) {
    go_to_page(k.page);
    scroll_to(k.row <= 6 ? 0 : 6);
    const double panel_y = k.row <= 6 ? 420 : 36;
    const double row_y = k.row <= 6 ? -(368 - 65 * (k.row - 1)) : 22 + 65 * (k.row - 7);
    press(kColumnX, panel_y + row_y);
  }
  // Opens the inventory and picks `name`'s cell.
  void choose(const char* name) {
    const ItemKind* k = inventory::find_kind(name);
    ASSERT_NE(k, nullptr) << name;
    if (!open()) open_inventory();
    press_cell(*k);
  }

  eng::Instance* cell(const ItemKind& k) { return battle::first_named(w(), k.cell); }
  bool lit(const ItemKind& k) {
    eng::Instance* c = cell(k);
    return c && std::lround(c->image_index) == 1;
  }
  std::vector<eng::Instance*> objects(const ItemKind& k) {
    return battle::all_named(w(), k.placed_object);
  }
  std::vector<eng::Instance*> ghosts(const ItemKind& k) {
    std::vector<eng::Instance*> out;
    for (eng::Instance* in : objects(k)) {
      if (const items::Placeable* p = items::placeable(*in); p && p->placed == 0) out.push_back(in);
    }
    return out;
  }
  bool place_shown() { return battle::exists_named(w(), "object_placebtn"); }
  bool cancel_shown() { return battle::exists_named(w(), "o_cancelitem"); }
  double field(const char* kind, const char* name) {
    eng::Instance* in = battle::first_named(w(), kind);
    return in ? battle::field_or(*in, name, -1) : -1;
  }
  battle::object_selectring* ring() { return w().first<battle::object_selectring>(); }
  // Kinds that the placed-items part registers; tests skip a kind it has not.
  static bool placeable_registered(const ItemKind& k) {
    return eng::Kinds::find(k.placed_object) != eng::kNoKind;
  }
};

}  // namespace inventory_test
