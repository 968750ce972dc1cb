#pragma once

#include "inventory/panel/hold_button.h"

namespace inventory {

// The four buttons around the open panel. The page buttons step the INV
// button's page (wrapping at either end) and end any selection; the scroll
// buttons move the panel's column by one step within 0 to 6. Each keeps its
// place while the panel exists.
class ScrollButton : public HoldButton {
 protected:
  bool keeps_place() const override;
};

class PageButton : public ScrollButton {
 protected:
  void on_armed() override;  // a finger on it clears the touch marker and its options
  void turn_page(int by);
};

class object_inv_scrollright : public PageButton {
 protected:
  double view_x() const override { return 736; }
  double view_y() const override { return 448; }
  void act() override { turn_page(+1); }
};

class object_inv_scrollleft : public PageButton {
 protected:
  double view_x() const override { return 640; }
  double view_y() const override { return 448; }
  void act() override { turn_page(-1); }
};

class object_inv_scrollup : public ScrollButton {
 protected:
  double view_x() const override { return 650; }
  double view_y() const override { return 310; }
  void act() override;
};

class object_inv_scrolldown : public ScrollButton {
 protected:
  double view_x() const override { return 650; }
  double view_y() const override { return 374; }
  void act() override;
};

void register_scroll_buttons();

}  // namespace inventory
