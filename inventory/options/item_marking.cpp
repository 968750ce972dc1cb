// Which touched items get the marker, and with which options. A kind's
// conditions keep its options from items that cannot honour them: a charge
// that is not the last one placed, a timer already running, a canister,
// shooter or detonator already used.

#include <cmath>
#include <string_view>

#include "battle/hud/hud_state.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/marker/touch_marker.h"
#include "inventory/options/item_options.h"
#include "inventory/options/option_buttons.h"
#include "inventory/options/option_items.h"
#include "inventory/placement/placement_scripts.h"

namespace inventory {
namespace {

double field(eng::Instance& in, std::string_view name, double fallback = 0) {
  return battle::field_or(in, name, fallback);
}

size_t standing(eng::World& w, const ItemKind& k) {
  return battle::all_named(w, k.placed_object).size();
}

// The last charge placed carries the number of charges standing.
bool last_placed(eng::World& w, const ItemKind& k, eng::Instance& item, const char* number,
                 const char* flag) {
  return field(item, "placed") == 1 && field(item, flag) == 1 &&
         same(field(item, number), static_cast<double>(standing(w, k)));
}

// May `item` carry a marker at all?
bool may_mark(eng::World& w, const ItemKind& k, eng::Instance& item) {
  const std::string_view name = k.name;
  if (name == "C4") return last_placed(w, k, item, "C4_number", "deductC4");
  if (name == "TimerC4") return field(item, "TimerStarted") == 0;
  if (name == "DominoC4") {
    return last_placed(w, k, item, "Number", "deductDominoC4") &&
           battle::exists_named(w, "o_Domino_C4_Button");
  }
  return true;
}

void make_at(eng::World& w, const char* kind, const eng::Instance& item) {
  const eng::KindId k = eng::Kinds::find(kind);
  if (k != eng::kNoKind && w.list(k).empty()) w.create(k, item.x, item.y);
}

// The options a marked item gets, and what else comes with them.
void offer(eng::World& w, const ItemKind& k, eng::Instance& item) {
  const std::string_view name = k.name;
  if (is_rotating_turret(name)) {
    eng::Instance* head = turret_head(w, k, item);
    const double rounds = head ? head_rounds(k, *head) : 0;
    // A dry turret fires no more and, with no zombie near, never blows up:
    // it may still be cleared away, for nothing.
    scr_SecOptions_Create(w, rounds > 0 ? k.option : kDryTurret);
    return;
  }
  if (is_fixed_turret(name)) {
    // Its own string makes no buttons; the fire turret, dry, waits for a
    // zombie to end it, so it too may be cleared away.
    if (fixed_turret_rounds(k, item) <= 0) scr_SecOptions_Create(w, kDryTurret);
    return;
  }
  if (name == "Gas" && !same(field(item, "life"), 4)) return;
  if (name == "ExploShooter" && !same(field(item, "life"), 10)) return;
  if (name == "TimerC4") make_at(w, "o_TimerC4Base", item);
  if (name == "DemoDetonator") {
    make_at(w, "o_DetonatorCircle", item);
    if (!same(field(item, "life"), 10)) return;
  }
  scr_SecOptions_Create(w, k.option);
}

// Where an item names the spot its marker stands on, within the marker's
// outline (a point when the marker has only just appeared).
bool under_marker(eng::World& w, double px, double py) {
  for (o_touchitem* m : w.all<o_touchitem>()) {
    const eng::Box b = m->bbox();
    if (px >= b.left && px <= b.right && py >= b.top && py <= b.bottom) return true;
  }
  return false;
}

void make_markers(eng::World& w) {
  if (battle::globals(w).itemselected != 0 || w.exists<o_touchitem>()) return;
  for (const ItemKind& k : item_kinds()) {
    const char* object = marked_object(k);
    if (!object) continue;
    const std::string_view name = k.name;
    // A small turret only gets a marker when nothing earlier got one.
    if (is_fixed_turret(name) && w.exists<o_touchitem>()) continue;
    for (eng::Instance* item : battle::all_named(w, object)) {
      if (!item->alive() || field(*item, "touched") != 1 || !may_mark(w, k, *item)) continue;
      const Point p = marker_point(k, *item);
      o_touchitem* marker = w.create<o_touchitem>(p.x, p.y);
      // These leave their marker standing when they go by themselves.
      if (!is_fixed_turret(name) && name != "DemoWire") marker->marked = item->id();
      offer(w, k, *item);
    }
  }
}

// The soldier walked off: an untouched item under a marker takes it away.
void remove_untouched(eng::World& w) {
  if (!w.exists<o_touchitem>() || !w.exists<battle::object_selectring>()) return;
  for (const ItemKind& k : item_kinds()) {
    const char* object = marked_object(k);
    const std::string_view name = k.name;
    if (!object && (name == "TurretBot" || name == "MedicBot" || name == "GuardBot")) {
      object = k.placed_object;
    }
    if (!object) continue;
    for (eng::Instance* item : battle::all_named(w, object)) {
      if (!item->alive() || field(*item, "touched") != 0 || field(*item, "placed", 1) != 1) {
        continue;
      }
      const Point p = marker_point(k, *item);
      if (under_marker(w, p.x, p.y)) {
        scr_SecOptions_Destroy(w);
        return;
      }
    }
  }
}

}  // namespace

void mark_touched_items(eng::World& w) {
  make_markers(w);
  remove_untouched(w);
  // The panel's last step after a closing that left a kind selected.
  const battle::InvButton* inv = w.first<battle::InvButton>();
  if (inv && std::lround(inv->image_index) == 0 && battle::globals(w).itemselected == 1) {
    w.each<o_touchitem>([](o_touchitem& m) { m.destroy(); });
  }
}

}  // namespace inventory
