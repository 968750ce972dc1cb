// The choice of an item kind: a press on a cell of the open panel lights the
// cell and arms every soldier's placement timer; only the selected soldier
// acts on it. The selection is tried again every frame the finger stays, and
// only while nothing is selected.

#include <cmath>
#include <string_view>

#include "battle/hud/hud_state.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_cell.h"
#include "inventory/panel/inv_frame.h"
#include "inventory/panel/scroll_buttons.h"

namespace inventory {
namespace {

constexpr int kMaxSoldiers = 10;
constexpr int kTooManySoldiers = 27;  // "ONLY 10 SOLDIERS ALLOWED"

// The page buttons and INV lie over the column; a press on them is theirs.
bool on_column_buttons(eng::World& w, const battle::object_pressbox& box) {
  return w.overlapping<object_inv_scrollright>(box) || w.overlapping<object_inv_scrollleft>(box) ||
         w.overlapping<battle::InvButton>(box);
}

// May soldier `s` choose kind `k`? RecruitTicket at the soldier limit says why not.
bool may_choose(eng::World& w, const ItemKind& k, battle::object_sol_idle& s) {
  if (k.count_of(s) <= 0) return false;
  const std::string_view name = k.name;
  if (name == "Cash") return s.cash >= k.unit;
  if (name == "DominoC4") {
    eng::Instance* button = battle::first_named(w, "o_Domino_C4_Button");
    return !button || battle::field_or(*button, "Trigger_Started", 0) == 0;
  }
  if (name == "RecruitTicket" && w.count<battle::object_sol_idle>() >= kMaxSoldiers) {
    battle::raise_popup(w, kTooManySoldiers);
    return false;
  }
  return true;
}

void light(eng::World& w, InvCell& cell) {
  w.audio().play("snd_metalsnds");
  cell.image_index = 1;
  battle::globals(w).itemselected = 1;
  w.each<battle::object_sol_idle>([](battle::object_sol_idle& s) { s.alarm[4] = 1; });
}

}  // namespace

void select_cell(object_inv_frame& panel) {
  eng::World& w = panel.world();
  if (battle::globals(w).itemselected != 0 || battle::hud::tap_target(w)) return;
  const battle::InvButton* inv = w.first<battle::InvButton>();
  const int page = inv ? static_cast<int>(std::lround(inv->page)) : 0;
  for (battle::object_pressbox* box : w.all<battle::object_pressbox>()) {
    if (!box->alive() || on_column_buttons(w, *box)) continue;
    InvCell* candidate = nullptr;
    for (const ItemKind* k : page_selection_order(page)) {
      auto* cell = static_cast<InvCell*>(cell_of(w, *k));
      if (cell && w.overlapping_at(cell->kind(), *box, box->x, box->y) == cell) {
        candidate = cell;
        break;
      }
    }
    if (!candidate) continue;
    const ItemKind& k = candidate->item();
    w.each<battle::object_sol_idle>([&](battle::object_sol_idle& s) {
      if (s.selected == 1 && may_choose(w, k, s) && std::lround(candidate->image_index) == 0) {
        light(w, *candidate);
      }
    });
  }
}

}  // namespace inventory
