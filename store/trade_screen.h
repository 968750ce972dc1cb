#pragma once

#include "engine/core/instance.h"

namespace store {

// The trade screen: open exactly while this instance exists. The HUD and the
// level's controls test for it and hold still while it is up.
class object_tradeframe : public eng::Instance {};

void register_trade_screen();

}  // namespace store
