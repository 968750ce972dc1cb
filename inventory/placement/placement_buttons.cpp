/*
 * Carries a placement to its end through the shared itemselected flag. PLACE commits at once in
 * act(), while CANCEL's act() only plays a sound; both clear the flag in finish(), when the
 * hold-off runs out. The panel and the cells see the 0 in their own steps, where the buttons are
 * removed and the cells go dark.
 */
#include "inventory/placement/placement_buttons.h"

#include <algorithm>

#include "battle/hud/hud_state.h"
#include "battle/rules/globals.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "inventory/kinds/item_kinds.h"
#include "items/common/placeable.h"

namespace inventory {
namespace {

bool selecting(const eng::Instance& in) { return battle::globals(in.world()).itemselected == 1; }

}  // namespace

void o_cancelitem::act() { world().audio().play("snd_bpress01"); }
void o_cancelitem::finish() { battle::globals(world()).itemselected = 0; }
bool o_cancelitem::drawn() const { return selecting(*this); }

bool object_placebtn::may_act() {
  if (image_index != 0) return false;
  // The placement unit must be there to take: a count below it would place
  // the item for nothing.
  const ItemKind* k = lit_kind(world());
  // Without a lit cell there is no count to check, and commit_placement then takes nothing from
  // the soldier.
  if (!k) return true;
  bool holds = false;
  world().each<battle::object_sol_idle>([&](battle::object_sol_idle& s) {
    if (s.selected == 1 && k->count_of(s) >= k->unit) holds = true;
  });
  return holds;
}

void object_placebtn::act() {
  image_index = 1;
  commit_placement(world());
}

void object_placebtn::finish() { battle::globals(world()).itemselected = 0; }
bool object_placebtn::drawn() const { return selecting(*this); }

void commit_placement(eng::World& w) {
  for (const ItemKind& k : item_kinds()) {
    // A thrown kind was already paid for in placement_timer, when its object was made.
    if (k.thrown) continue;
    const eng::KindId object = k.object_kind();
    if (object == eng::kNoKind || w.list(object).empty()) continue;
    for (eng::Instance* in : w.list(object)) {
      if (items::Placeable* p = items::placeable(*in)) p->placed = 1;
    }
    // A latch of 0 lets placement_timer make another object of this kind.
    w.each<battle::object_sol_idle>([&](battle::object_sol_idle& s) { k.latch_of(s) = 0; });
  }
  const ItemKind* lit = lit_kind(w);
  if (!lit) return;
  // The lit row has to be looked up before this, because the cell's frame is the only record of
  // the choice.
  cell_of(w, *lit)->image_index = 0;
  w.each<battle::object_sol_idle>([&](battle::object_sol_idle& s) {
    // The floor keeps a count from going negative: 3 left with a unit of 5 gives 0, not -2.
    if (s.selected == 1) lit->count_of(s) = std::max(0.0, lit->count_of(s) - lit->unit);
  });
}

void o_plcenter::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + kViewY);
  if (battle::hud::inv_clicked(w) == 0) destroy();
}

void o_plcenter::on_draw_gui(eng::Draw& d) { d.sprite(sprite_index(), 0, kViewX, kViewY); }

void register_placement_buttons() {
  using eng::Kinds;
  Kinds::add<o_cancelitem>("o_cancelitem",
                           {.sprite = "s_cancelitem", .depth = -104, .takes_presses = true});
  Kinds::add<o_plcenter>("o_plcenter", {.sprite = "s_plcenter", .depth = -104});
  Kinds::add<object_placebtn>("object_placebtn",
                              {.sprite = "sprite_placebtn", .depth = -104, .takes_presses = true});
}

}  // namespace inventory
