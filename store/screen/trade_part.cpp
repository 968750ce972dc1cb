/*
 * Draws a part's sprite at its room position less the view's corner, holding frame 0 until other
 * code sets image_index.
 */
#include "store/screen/trade_part.h"

#include "engine/core/world.h"

namespace store {

void TradePart::on_create() {
  image_index = 0;
  image_speed = 0;
}

double TradePart::view_x() const { return x - world().view().x; }
double TradePart::view_y() const { return y - world().view().y; }

void TradePart::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, view_x(), view_y(), image_xscale, image_yscale, 0,
               image_blend, image_alpha);
}

}  // namespace store
