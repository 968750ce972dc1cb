#include "inventory/options/recruit_option.h"

#include "battle/horde/citizen.h"
#include "battle/hud/popup.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "inventory/marker/touch_marker.h"
#include "inventory/options/option_buttons.h"
#include "inventory/options/option_items.h"

namespace inventory {
namespace {

constexpr double kReach = 40;
constexpr int kMaxSoldiers = 10;
constexpr int kTooManySoldiers = 27;  // "ONLY 10 SOLDIERS ALLOWED"
constexpr int kOpenInvHint = 2;       // "TO RECRUIT: OPEN INV BUTTON"

}  // namespace

void offer_recruit(eng::World& w) {
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  battle::object_sol_idle* s = selected_soldier(w);
  if (ring && s && w.exists<battle::o_man_idle>() && !w.exists<o_touchitem>() &&
      !w.exists<o_recruit>() && !w.exists<o_take>() &&
      !battle::exists_named(w, "object_placebtn") && battle::globals(w).itemselected == 0 &&
      s->recruitticket > 0) {
    for (battle::o_man_idle* man : w.all<battle::o_man_idle>()) {
      if (eng::World::distance(*man, *ring) > kReach) continue;
      // The squad is full: say so, as the ticket's own cell does, rather
      // than offer a press that cannot be kept; the hint that led here is
      // out of date.
      if (w.count<battle::object_sol_idle>() >= kMaxSoldiers) {
        const battle::o_popup* up = w.first<battle::o_popup>();
        if (up && up->popmessage == kOpenInvHint) {
          battle::replace_popup(w, kTooManySoldiers);
        } else {
          battle::raise_popup(w, kTooManySoldiers);
        }
        break;
      }
      w.create<o_touchitem>(man->x, man->y)->marked = man->id();
      w.create<o_recruit>(w.view().x + o_recruit::kViewX, w.view().y + o_recruit::kViewY);
      break;
    }
  }
  if (!ring || !w.exists<o_recruit>() || !w.exists<battle::o_man_idle>()) return;
  // The reach is the citizen's, as when the marker was made: measured from
  // the marker itself, a point on his middle at first, it would take back
  // at once the marker of a citizen near the edge of the reach.
  for (o_touchitem* m : w.all<o_touchitem>()) {
    const eng::Instance* on = w.get_as<battle::o_man_idle>(m->marked);
    if (!on) on = m;
    if (eng::World::distance(*on, *ring) > kReach) m->destroy();
  }
}

void recruit_marked_citizen(eng::World& w) {
  o_touchitem* marker = w.first<o_touchitem>();
  if (!marker) return;
  battle::o_man_idle* man = w.at_point<battle::o_man_idle>(marker->x, marker->y);
  // A citizen who has wandered off the marker is still the one it was put on.
  if (!man) man = dynamic_cast<battle::o_man_idle*>(w.get(marker->marked));
  battle::object_sol_idle* s = selected_soldier(w);
  if (!man || !s || s->recruitticket <= 0) return;
  if (w.count<battle::object_sol_idle>() >= kMaxSoldiers) {
    battle::raise_popup(w, kTooManySoldiers);
    return;
  }
  w.create<battle::object_sol_idle>(man->x, man->y);
  man->destroy();
  marker->destroy();
  s->recruitticket -= 1;
}

}  // namespace inventory
