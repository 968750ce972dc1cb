#pragma once

#include "store/screen/trade_part.h"

namespace eng {
class World;
}

namespace store {

// The - and + buttons on a tile. Each finds its product as the tile under
// it, so it keeps acting on its own row however the column scrolls. A
// release shows frame 1 for 5 frames and clicks, whether or not the basket
// changes.
class BasketButton : public TradePart {
 public:
  static constexpr int kLitFrames = 5;
  void on_release() override;
  void on_alarm(int timer) override;
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual void act(eng::World&) {}
};

// Adds one unit while the soldier under the ring can still pay for it.
class o_tradeadd final : public BasketButton {
 public:
  static constexpr double kTileDx = 80;

 protected:
  void act(eng::World& w) override;
};

// Takes one unit off the basket.
class o_tradesub final : public BasketButton {
 public:
  static constexpr double kTileDx = 20;

 protected:
  void act(eng::World& w) override;
};

// BUY: a press pays for the basket and hands it to the soldier under the
// ring; the release empties the basket.
class o_buy final : public TradePart {
 public:
  static constexpr double kViewX = 727, kViewY = 430;

  void on_press() override;
  void on_release() override;
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

  double refused = 0;  // 1 when the last press could not be paid for
};

// Puts a - and a + button on every tile of category `c`, where it stands.
void create_basket_buttons(eng::World& w, int c);

void register_basket_buttons();
void register_basket_art();

}  // namespace store
