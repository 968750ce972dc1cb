#pragma once

#include "engine/core/instance.h"

namespace inventory {

struct ItemKind;

// An inventory cell: the icon of one item kind in the open panel's column.
// Frame 0 unlit, 1 lit; the lit cell is the only record of which kind is
// being placed. A cell follows its row of the panel, drops to frame 0 while
// nothing is selected and goes when the inventory closes or shows another
// page. Every cell kind is this class with its own table row.
class InvCell : public eng::Instance {
 public:
  // The kind's row of the table; the base kind, never created itself, answers
  // with the first row.
  virtual const ItemKind& item() const;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}  // drawn on the screen layer only
  void on_draw_gui(eng::Draw& d) override;
};

// The cell of the table's row `I`.
template <int I>
class InvCellOf final : public InvCell {
 public:
  const ItemKind& item() const override;
};

// The distance of row `row` (1 to 12) from the panel's position: above it for
// rows 1 to 6, below it for rows 7 to 12.
double row_offset(int row);

void register_cells();

}  // namespace inventory
