#include "store/register.h"

#include "store/store_button.h"
#include "store/trade_screen.h"

namespace store {

void register_kinds() {
  register_trade_screen();
  register_store_button();
}

}  // namespace store
