/*
 * Pressing a scroll button moves the open category's tile column by one row. The frame's scroll is
 * the shared state: a press checks the new value against the category's limit, stores it, then
 * shifts tiles and basket buttons together.
 */
#include "store/catalogue/scroll_buttons.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "store/basket/basket_buttons.h"
#include "store/catalogue/category_buttons.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/products.h"
#include "store/screen/trade_screen.h"

namespace store {

void TradeScroll::on_press() {
  eng::World& w = world();
  image_index = 1;
  w.audio().play("snd_bpress01");
  const int open = open_category(w);
  object_tradeframe* frame = trade_frame(w);
  if (open < 0 || !frame) return;
  const double next = frame->scroll + rows();
  // A category of 9 rows has a limit of 3, so scroll runs from 0 to 3 and a press that would give
  // 4 changes nothing.
  if (next < 0 || next > category(open).scroll_limit) return;
  frame->scroll = next;
  // Up gives a negative shift: y grows downwards, so later rows rise into view.
  const double dy = -ProductTile::kRowPitch * rows();
  for (ProductTile* t : tiles_of(w, open)) t->y += dy;
  w.each<BasketButton>([dy](BasketButton& b) { b.y += dy; });
}

void TradeScroll::on_release() { image_index = 0; }

void register_scroll_buttons() {
  eng::Kinds::add<TradeScroll, TradePart>("o_tradescroll", {.depth = kButtonDepth});
  eng::Kinds::add<o_tradeup, TradeScroll>("o_tradeup",
                                          {.sprite = "s_tradeup", .depth = kButtonDepth});
  eng::Kinds::add<o_tradedown, TradeScroll>("o_tradedown",
                                            {.sprite = "s_tradedown", .depth = kButtonDepth});
}

}  // namespace store
