#pragma once

#include <span>
#include <string>

#include "inventory/kinds/item_kinds.h"

namespace eng {
class World;
}

namespace battle {
class object_sol_idle;
}

namespace store {

inline constexpr int kCategoryCount = 7;
inline constexpr int kProductCount = 51;
// The tile column shows this many rows at once; longer categories scroll.
inline constexpr int kShownRows = 6;

// One of the store's products: an item kind of the inventory's table (which
// names its tile, basket, price and the soldier's count) with the few facts
// only the store has.
struct Product {
  const inventory::ItemKind* kind;
  int index;          // 0 to 50, the place of its basket count
  int category;       // 0 to 6, the inventory page of the same kind
  int tile_row;       // 1 at the top of the tile column
  int list_row;       // its row in the price list
  const char* label;  // the price list's text; '#' breaks the line
  double unit;        // what one + puts into the basket
};

struct Category {
  const char* button;  // the category button's kind
  const char* title;
  int rows;
  int scroll_limit;  // rows beyond the six shown
};

std::span<const Product> products();
const Product* find_product(const std::string& kind_name);
const Category& category(int c);
// The products of category `c` in tile-row order.
std::span<const Product* const> category_products(int c);

// The price of one unit, read from the rules table as it is now.
double price(eng::World& w, const Product& p);
// The label with the price appended: "<MINE>#20".
std::string price_row(eng::World& w, const Product& p);
// The label as a tile caption: "MINE".
std::string short_name(const Product& p);
// The soldier standing under the select ring, or null.
battle::object_sol_idle* soldier_under_ring(eng::World& w);

}  // namespace store
