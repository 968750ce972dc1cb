// The level controller's recruit hints, during the preparation phase: a
// selected soldier next to a citizen is told how to recruit him, step by step
// (buy a ticket, open INV, press RECRUIT).

#include "battle/day/gate_switch.h"
#include "battle/horde/citizen.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kBuyTicket = 1, kOpenInv = 2, kPressRecruit = 3;
constexpr double kNextToCitizen = 30;

bool next_to_citizen(eng::World& w, const object_sol_idle& s) {
  for (const o_man_idle* c : w.all<o_man_idle>()) {
    if (eng::World::distance(s, *c) <= kNextToCitizen) return true;
  }
  return false;
}

}  // namespace

void object_UIcontroller::recruit_hints() {
  eng::World& w = world();
  if (!w.exists<object_maingateswitch>()) return;

  const object_selectring* ring = w.first<object_selectring>();
  const object_sol_idle* s = ring ? w.at_point<object_sol_idle>(ring->x, ring->y) : nullptr;
  if (!w.exists<o_popup>() && s && hud::inv_frame(w) == 0 && !hud::trade_screen(w) &&
      !hud::day_card(w) && !hud::gate_question(w) && !hud::day_end_card(w) &&
      next_to_citizen(w, *s)) {
    raise_popup(w, s->recruitticket == 0 ? kBuyTicket : kOpenInv);
  }

  // The RECRUIT option and the touch marker come with the inventory's options.
  eng::Instance* recruit = first_named(w, "o_recruit");
  if (!recruit) return;
  o_popup* up = w.first<o_popup>();
  if (recruit->image_index == 0) {
    if (up && up->popmessage != kPressRecruit) {
      replace_popup(w, kPressRecruit);
    } else if (!up && exists_named(w, "o_touchitem")) {
      raise_popup(w, kPressRecruit);
    }
  } else if (recruit->image_index == 1 && up && up->popmessage == kPressRecruit) {
    up->destroy();
  }
}

}  // namespace battle
