#pragma once

#include <array>

#include "battle/rules/outer_kinds.h"
#include "engine/gfx/draw.h"
#include "store/catalogue/products.h"
#include "store/screen/trade_part.h"

namespace eng {
class World;
}

namespace store {

// The trade frame: the screen's main instance. The trade screen is open
// exactly while it exists; it holds the scroll of the open category and the
// basket, one count per product (in rounds for the ammunition) and `total`,
// what the basket costs.
class object_tradeframe : public battle::TradeScreen {
 public:
  static constexpr double kViewX = 392, kViewY = 256;

  double scroll = 0;
  double total = 0;

  double& basket(const Product& p) { return basket_[static_cast<size_t>(p.index)]; }
  void empty_basket();
  // The view's corner when the screen opened: every part stands at an offset
  // from it.
  double origin_x() const { return x - kViewX; }
  double origin_y() const { return y - kViewY; }

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  std::array<double, kProductCount> basket_{};
};

// The screen's backdrop: frame 1 while any + button exists, drawn black from
// the first category press on.
class o_tradebkg : public TradePart {
 public:
  static constexpr double kViewX = 389, kViewY = 256;
  void on_step() override;
};

// The close button: the one way out of the store.
class object_tradecancel : public TradePart {
 public:
  static constexpr double kViewX = 725, kViewY = 32;
  void on_release() override;
};

// The trade frame, or null while the screen is closed.
object_tradeframe* trade_frame(eng::World& w);
// Puts every part of the screen in place, at offsets from the view.
void open_trade_screen(eng::World& w);
// Takes the whole screen down; the basket goes with it, unpaid.
void close_trade_screen(eng::World& w);

void register_trade_screen();
void register_trade_screen_art();

}  // namespace store
