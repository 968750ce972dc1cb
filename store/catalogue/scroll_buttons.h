#pragma once

#include "store/screen/trade_part.h"

namespace store {

// The two scroll buttons beside the tile column: frame 1 from a press until
// the next release on them. Up brings later rows into view.
class TradeScroll : public TradePart {
 public:
  void on_press() override;
  void on_release() override;

 protected:
  virtual int rows() const { return 0; }  // +1 for up, -1 for down
};

class o_tradeup final : public TradeScroll {
 public:
  static constexpr double kViewX = 729, kViewY = 142;

 protected:
  int rows() const override { return 1; }
};

class o_tradedown final : public TradeScroll {
 public:
  static constexpr double kViewX = 729, kViewY = 272;

 protected:
  int rows() const override { return -1; }
};

void register_scroll_buttons();

}  // namespace store
