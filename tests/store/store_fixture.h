#pragma once

// The store in a new game's preparation phase, used with the first finger as
// a player would: STORE, the category buttons, the scroll arrows, the - and +
// on each row, BUY and the close button, at their places on the view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/hud_fixture.h"
#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/world.h"
#include "store/catalogue/products.h"
#include "store/screen/trade_screen.h"

namespace store_test {

// Where the store's controls stand on the view.
inline constexpr double kStoreX = 504, kStoreY = 496;
inline constexpr double kCloseX = 725, kCloseY = 32;
inline constexpr double kUpX = 729, kUpY = 142;
inline constexpr double kDownX = 729, kDownY = 272;
inline constexpr double kBuyX = 727, kBuyY = 430;
inline constexpr double kCategoryX = 600;
inline constexpr double kCategoryY[] = {104, 163, 222, 281, 343, 405, 467};
inline constexpr double kSubX = 409, kAddX = 469, kRowPitch = 73;

class Store : public hud_test::Prepared {
 protected:
  store::object_tradeframe* frame() { return w().first<store::object_tradeframe>(); }
  bool open() { return frame() != nullptr; }
  eng::Instance* store_button() { return battle::first_named(w(), "o_store"); }

  void open_store() {
    ASSERT_FALSE(open());
    tap(kStoreX, kStoreY);
    ASSERT_TRUE(open());
  }
  void close_store() { tap(kCloseX, kCloseY); }
  void choose(int category) { tap(kCategoryX, kCategoryY[category]); }
  void scroll_up() { tap(kUpX, kUpY); }
  void scroll_down() { tap(kDownX, kDownY); }
  void buy() { tap(kBuyX, kBuyY); }

  // The view y of tile row `row` with the column scrolled by `scroll`.
  static double row_y(int row, int scroll) { return kRowPitch * (row - scroll); }
  // Opens the product's category (from any other) and scrolls its row into
  // the column; the view y of its row.
  double show(const store::Product& p) {
    if (open_category_now() != p.category) choose(p.category);
    const int want = p.tile_row > 6 ? p.tile_row - 6 : 0;
    while (std::lround(frame()->scroll) < want) scroll_up();
    while (std::lround(frame()->scroll) > want) scroll_down();
    return row_y(p.tile_row, want);
  }
  void add(const store::Product& p) { tap(kAddX, show(p)); }
  void sub(const store::Product& p) { tap(kSubX, show(p)); }
  void add(const char* kind) { add(product(kind)); }
  void sub(const char* kind) { sub(product(kind)); }

  static const store::Product& product(const char* kind) {
    const store::Product* p = store::find_product(kind);
    EXPECT_NE(p, nullptr) << kind;
    return *p;
  }
  double basket(const char* kind) { return frame()->basket(product(kind)); }
  double total() { return frame()->total; }
  int open_category_now() {
    for (int c = 0; c < store::kCategoryCount; ++c) {
      eng::Instance* b = battle::first_named(w(), store::category(c).button);
      if (b && std::lround(b->image_index) == 1) return c;
    }
    return -1;
  }
  battle::o_items_control& rules() { return *w().first<battle::o_items_control>(); }
  void set_price(const char* name, double v) {
    ASSERT_TRUE(battle::set_field_named(rules(), name, v)) << name;
  }

  int sounds_since(long from, const std::string& name) {
    int n = 0;
    for (const eng::SoundEvent& e : w().audio().since(from)) n += e.name == name && e.op == "play";
    return n;
  }
  long sound_mark() { return w().audio().calls(); }
  // The text drawn at (x, y) of the view in the last frame, or "" for none.
  std::string text_at(double x, double y) {
    for (const eng::DrawnText& t : w().drawn_texts()) {
      if (t.x == x && t.y == y) return t.text;
    }
    return "";
  }
};

}  // namespace store_test
