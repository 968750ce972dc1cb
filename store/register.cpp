/*
 * One call registers the whole store, handing over to the screen, the catalogue, the basket and
 * the STORE button, each with its own registration function.
 */
#include "store/register.h"

#include "store/basket/basket_buttons.h"
#include "store/catalogue/category_buttons.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/scroll_buttons.h"
#include "store/screen/trade_screen.h"
#include "store/store_button.h"

namespace store {

void register_kinds() {
  register_trade_screen();
  register_catalogue_art();
  register_category_buttons();
  register_product_tiles();
  register_scroll_buttons();
  register_basket_buttons();
  register_store_button();
}

}  // namespace store
