// Cell icons: a plate edged in the page's colour, lit by filling with it.
#include "battle/hud/art_hud.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/art_panel.h"

namespace inventory {

void register_cell_art() {
  for (const ItemKind& k : item_kinds()) {
    const int page = k.page;
    battle::art::sprite(std::string("spr_cell_") + k.name, 56, 56, 28, 28, 2,
                        [page](eng::Canvas& c, int f) {
                          battle::art::hud_plate(c, 56, 56, page_accent(page), f == 1);
                        });
  }
}

}  // namespace inventory
