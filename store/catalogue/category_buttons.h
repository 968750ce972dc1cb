#pragma once

#include <vector>

#include "store/screen/trade_part.h"

namespace eng {
class World;
}

namespace store {

// A category button on the right of the trade screen: frame 1 while its
// category is open, and at most one is. A press opens its category.
class CategoryButton : public TradePart {
 public:
  static constexpr double kViewX = 600;
  // The view y of each button, Mines to Other.
  static constexpr double kViewY[] = {104, 163, 222, 281, 343, 405, 467};

  virtual int category() const { return 0; }
  void on_press() override;
  void on_draw_gui(eng::Draw& d) override;
};

template <int C>
class CategoryButtonOf final : public CategoryButton {
 public:
  int category() const override { return C; }
};

// The open category, or -1 while none is.
int open_category(eng::World& w);
// Creates the seven buttons, Mines to Other, at their places from the view
// corner (ox, oy).
void create_category_buttons(eng::World& w, double ox, double oy);

void register_category_buttons();
// The look of the buttons, tiles and arrows.
void register_catalogue_art();

}  // namespace store
