/*
 * Registers object_tradeframe as a kind and binds it to battle::TradeScreen.
 */
#include "store/trade_screen.h"

#include "engine/core/kinds.h"

namespace store {

void register_trade_screen() {
  eng::Kinds::add<object_tradeframe>("object_tradeframe", {.depth = -900});
  eng::Kinds::bind<battle::TradeScreen, object_tradeframe>();
}

}  // namespace store
