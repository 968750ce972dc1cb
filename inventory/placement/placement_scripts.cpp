/*
 * Makes and clears the buttons that go with a placement or a touched item. CANCEL stands for its
 * whole group: the create and destroy scripts test only for it, so the three placement buttons
 * must come and go together.
 */
#include "inventory/placement/placement_scripts.h"

#include <array>

#include "battle/rules/named_kinds.h"
#include "engine/core/world.h"
#include "inventory/placement/placement_buttons.h"
#include "items/common/blocking.h"

namespace inventory {

void scr_Prim_Sec_Buttons_Create(eng::World& w) {
  // The panel's upkeep asks for the buttons again on each step of a placement, so this keeps a
  // second set from being stacked on the first.
  if (w.exists<o_cancelitem>()) return;
  // The places are fixed on the view, so the view's origin is added to get world coordinates.
  const double vx = w.view().x, vy = w.view().y;
  w.create<o_cancelitem>(vx + o_cancelitem::kViewX, vy + o_cancelitem::kViewY);
  w.create<object_placebtn>(vx + object_placebtn::kViewX, vy + object_placebtn::kViewY);
  w.create<o_plcenter>(vx + o_plcenter::kViewX, vy + o_plcenter::kViewY);
}

void remove_placement_buttons(eng::World& w) {
  w.each<o_cancelitem>([](o_cancelitem& b) { b.destroy(); });
  w.each<object_placebtn>([](object_placebtn& b) { b.destroy(); });
  w.each<o_plcenter>([](o_plcenter& b) { b.destroy(); });
}

void scr_Prim_Sec_Buttons_Destroy(eng::Instance& caller) {
  eng::World& w = caller.world();
  if (!w.exists<o_cancelitem>()) return;
  if (items::overlaps_blocking_set(caller, items::BlockingSet::kCommon)) {
    remove_placement_buttons(w);
  }
}

void scr_SecOptions_Destroy(eng::World& w) {
  // By name: the timer C4's panel and its buttons belong to the explosives,
  // and RELOAD to no kind yet, so a missing kind has no instances.
  static constexpr std::array kOptions = {
      "o_touchitem", "o_TimerC4Base", "o_c4Timer_StartBtn", "o_Timer_LeftBtn", "o_Timer_RightBtn",
      "o_take",      "o_repair",      "o_reload",           "o_destroy"};
  for (const char* name : kOptions) {
    for (eng::Instance* in : battle::all_named(w, name)) in->destroy();
  }
}

}  // namespace inventory
