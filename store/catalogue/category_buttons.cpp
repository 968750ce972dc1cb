/*
 * Opens a category of the store when its button is pressed and tells the rest of the store which
 * one is open. That state is held only in the buttons' own frames, so a press first clears the
 * others, then lights itself and has the tiles made, and last puts the basket buttons on them. The
 * basket buttons copy the tiles' places, so the tiles must exist first.
 */
#include "store/catalogue/category_buttons.h"

#include <cmath>
#include <utility>

#include "battle/hud/art_hud.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "store/basket/basket_buttons.h"
#include "store/catalogue/product_tiles.h"
#include "store/catalogue/products.h"
#include "store/screen/trade_screen.h"

namespace store {

void CategoryButton::on_press() {
  eng::World& w = world();
  w.each<BasketButton>([](eng::Instance& b) { b.destroy(); });
  w.audio().play("snd_bpress01");
  w.each<CategoryButton>([this](CategoryButton& b) {
    if (&b != this) b.image_index = 0;
  });
  object_tradeframe* frame = trade_frame(w);
  // New rows are made at their unscrolled places, so the scroll restarts with them; an open
  // category skips this and keeps both.
  if (std::lround(image_index) == 0) {
    if (frame) frame->scroll = 0;
    image_index = 1;
    create_tiles(w, category(), frame ? frame->origin_x() : w.view().x,
                 frame ? frame->origin_y() : w.view().y);
  }
  // Pressing the open category again only builds its buttons anew, where
  // its rows stand now.
  if (!w.exists<o_tradeadd>()) create_basket_buttons(w, category());
  w.each<o_tradebkg>([](o_tradebkg& b) { b.image_blend = eng::c_black; });
}

void CategoryButton::on_draw_gui(eng::Draw& d) {
  TradePart::on_draw_gui(d);
  battle::art::hud_caption(d, view_x(), view_y(), store::category(category()).title,
                           std::lround(image_index) == 1);
}

int open_category(eng::World& w) {
  for (CategoryButton* b : w.all<CategoryButton>()) {
    if (std::lround(b->image_index) == 1) return b->category();
  }
  return -1;
}

namespace {

// One kind per index, named from the category table. CategoryButton is the parent, and its kind is
// registered first.
template <int... C>
void add_buttons(std::integer_sequence<int, C...>) {
  (eng::Kinds::add<CategoryButtonOf<C>, CategoryButton>(
       category(C).button, {.sprite = "s_tradecategory", .depth = kButtonDepth}),
   ...);
}

// The index picks the height too: C = 2, TURRETS, stands at oy + 222.
template <int... C>
void create_buttons(eng::World& w, double ox, double oy, std::integer_sequence<int, C...>) {
  (w.create<CategoryButtonOf<C>>(ox + CategoryButton::kViewX, oy + CategoryButton::kViewY[C]), ...);
}

}  // namespace

void create_category_buttons(eng::World& w, double ox, double oy) {
  create_buttons(w, ox, oy, std::make_integer_sequence<int, kCategoryCount>{});
}

void register_category_buttons() {
  eng::Kinds::add<CategoryButton, TradePart>("o_tradecategory", {.depth = kButtonDepth});
  add_buttons(std::make_integer_sequence<int, kCategoryCount>{});
}

}  // namespace store
