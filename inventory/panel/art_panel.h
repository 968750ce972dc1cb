#pragma once

#include "battle/art/art.h"

namespace inventory {

// The inventory's accent, and one per page so a page reads at a glance.
eng::Rgba page_accent(int page);

// The panel's column (one frame per page), the page and scroll arrows and the
// placement buttons.
void register_panel_art();
// The 52 cell icons, each in an unlit and a lit frame.
void register_cell_art();

}  // namespace inventory
