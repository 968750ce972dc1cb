#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace inventory {

// The open inventory: a column at the right edge of the view showing one page
// of item cells, with the selected soldier's count beside each. Every frame it
// keeps its place (by how far the column is scrolled), makes the page's
// cells, arms the selection of a cell under a finger, and keeps a placement
// going (placement_upkeep.cpp). It lives from the opening of the inventory
// until its first step after the closing.
//
// Timer 0: the selection of the cell under a finger (cell_selection.cpp).
class object_inv_frame : public eng::Instance {
 public:
  static constexpr double kViewX = 736;
  static constexpr int kMaxScroll = 6;

  double scrollnumber = 0;  // 0 (top) to 6
  // Distances of rows 1 to 6 above the panel and of rows 7 to 12 below it.
  double one = 368, two = 303, three = 238, four = 173, five = 108, six = 43;
  double seven = 22, eight = 87, nine = 152, ten = 217, eleven = 282, twelve = 347;

  // The panel's view y for a scroll position.
  static double view_y_for(double scroll);

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  void make_page_cells(int page);
};

// The selection of a cell under a press box (the panel's timer 0).
void select_cell(object_inv_frame& panel);
// The panel's per-frame work on a placement: the buttons while a ghost
// stands free, the ghost's tint timer and the demolition wires' links.
void placement_upkeep(object_inv_frame& panel);
// Once nothing is selected: the placement buttons go and the selected
// soldier's placement latches are cleared.
void end_selection(object_inv_frame& panel);

void register_inv_frame();

}  // namespace inventory
