#pragma once

#include <vector>

#include "store/catalogue/products.h"
#include "store/screen/trade_part.h"

namespace eng {
class World;
}

namespace store {

// A product tile: one row of the open category's column, lit while its
// product is in the basket. The + and - buttons on it find their product
// through it. The first tile of a category draws every row's icon and count.
class ProductTile : public TradePart {
 public:
  static constexpr double kViewX = 389;
  static constexpr double kRowPitch = 73;

  // The tile's product; the base kind, never created itself, answers with
  // the first product.
  virtual const Product& product() const;

  void on_step() override;
  void on_draw_gui(eng::Draw& d) override;
};

template <int I>
class ProductTileOf final : public ProductTile {
 public:
  const Product& product() const override { return products()[I]; }
};

// Rows scrolled out of the column are kept but neither drawn nor pressed.
bool in_column(const eng::Instance& part);
// The tiles of category `c` that exist, in row order.
std::vector<ProductTile*> tiles_of(eng::World& w, int c);
// Creates the tiles of category `c`, row k at (389, 73 k) from the view
// corner (ox, oy).
void create_tiles(eng::World& w, int c, double ox, double oy);

void register_product_tiles();

}  // namespace store
