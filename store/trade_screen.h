#pragma once

#include "battle/rules/outer_kinds.h"

namespace store {

// The trade screen: open exactly while this instance exists. The HUD and the
// level's controls test for it and hold still while it is up.
class object_tradeframe : public battle::TradeScreen {};

void register_trade_screen();

}  // namespace store
