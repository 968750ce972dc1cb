// TAKE, REPAIR and DESTROY on the item under the touch marker. An item worn
// or used is not given back whole: TAKE refuses it, and DESTROY removes it
// without paying. One press acts once: the marker removes TAKE and DESTROY
// later in the frame of their press, and a repaired item is whole.

#include <cmath>
#include <string_view>

#include "battle/hud/popup.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/marker/touch_marker.h"
#include "inventory/options/item_options.h"
#include "inventory/options/option_buttons.h"
#include "inventory/options/option_items.h"

namespace inventory {
namespace {

// Message numbers.
constexpr int kDamagedNoTake = 5, kUnrepairable = 6, kReceivedNothing = 7, kTaken = 8,
              kRepaired = 9, kHalfPrice = 12, kNeedWrench = 20, kCashTaken = 21,
              kNotRefundable = 22, kNeverRepairable = 23;
constexpr double kCashNote = 100;
constexpr double kHalfLife = 50, kFullLife = 100;

double field(eng::Instance& in, std::string_view name) { return battle::field_or(in, name, 0); }

struct Found {
  const ItemKind* kind = nullptr;
  eng::Instance* item = nullptr;
};

// The item the marker was put on; else the first item, in the kinds' order,
// under the marker; of a kind for which `wanted` holds.
template <class Pred>
Found item_under_marker(eng::World& w, Pred wanted) {
  const o_touchitem* marker = w.first<o_touchitem>();
  if (!marker) return {};
  if (eng::Instance* marked = w.get(marker->marked)) {
    for (const ItemKind& k : item_kinds()) {
      const char* object = marked_object(k);
      if (object && marked->kind_name() == object && wanted(k)) return {&k, marked};
    }
  }
  for (const ItemKind& k : item_kinds()) {
    if (!wanted(k)) continue;
    if (eng::Instance* item = item_at(w, k, marker->x, marker->y)) return {&k, item};
  }
  return {};
}

// The item and whatever goes with it.
void remove(eng::World& w, const ItemKind& k, eng::Instance& item) {
  const std::string_view name = k.name;
  if (name == "MetalGate") destroy_parts(w, "o_it_metgatepart", item);
  if (name == "MetalDoor") destroy_parts(w, "o_it_metdoorpart", item);
  if (is_rotating_turret(name)) {
    if (eng::Instance* head = turret_head(w, k, item)) head->destroy();
  }
  // The charges' buttons go with the last of their kind.
  const size_t standing = battle::all_named(w, k.placed_object).size();
  if (name == "C4" && standing <= 1) {
    for (eng::Instance* b : battle::all_named(w, "o_C4_Button")) b->destroy();
  }
  if (name == "DominoC4" && standing <= 1) {
    for (eng::Instance* b : battle::all_named(w, "o_Domino_C4_Button")) b->destroy();
  }
  item.destroy();
}

bool full_rounds(eng::World& w, const ItemKind& k, eng::Instance& body) {
  eng::Instance* head = turret_head(w, k, body);
  return head && same(head_rounds(k, *head), head_start_rounds(w, k));
}

// Whether a kind's item may go back into the count as it stands.
bool whole(eng::World& w, const ItemKind& k, eng::Instance& item) {
  const std::string_view name = k.name;
  if (is_barrier(name) || is_metal(name)) return same(field(item, "life"), kFullLife);
  if (name == "Gas") return same(field(item, "life"), 4);
  if (name == "ExploShooter" || name == "DemoDetonator") return same(field(item, "life"), 10);
  // A turret comes back only as it was bought: one that has fired would
  // come back refilled.
  if (is_rotating_turret(name)) return full_rounds(w, k, item);
  return true;
}

bool has_take_rule(const ItemKind& k) {
  const std::string_view name = k.name;
  return marked_object(k) && !is_fixed_turret(name) && name != "SawFan";
}

bool has_destroy_rule(const ItemKind& k) {
  return marked_object(k) && std::string_view(k.name) != "SawFan";
}

}  // namespace

void take_back(eng::World& w) {
  for (o_take* t : w.all<o_take>()) {
    if (t->taken == 1) t->destroy();
  }
  o_take* take = w.first<o_take>();
  if (!take || !w.exists<o_touchitem>() || std::lround(take->image_index) != 1 ||
      take->taken != 0) {
    return;
  }
  battle::object_sol_idle* s = selected_soldier(w);
  const Found f = item_under_marker(w, has_take_rule);
  if (!f.item || !s) return;
  if (!whole(w, *f.kind, *f.item)) {
    battle::raise_popup(w, kDamagedNoTake);
    return;
  }
  if (std::string_view(f.kind->name) == "DemoDetonator") {
    for (eng::Instance* c : battle::all_named(w, "o_DetonatorCircle")) c->destroy();
  }
  remove(w, *f.kind, *f.item);
  f.kind->count_of(*s) += f.kind->unit;
  take->taken = 1;
  battle::raise_popup(w, kTaken);
}

void repair(eng::World& w) {
  o_repair* button = w.first<o_repair>();
  if (!button || !w.exists<o_touchitem>() || std::lround(button->image_index) != 1) return;
  const Found f = item_under_marker(
      w, [](const ItemKind& k) { return is_barrier(k.name) || is_metal(k.name); });
  battle::object_sol_idle* s = selected_soldier(w);
  if (!f.item || !s) return;
  if (is_metal(f.kind->name)) {
    battle::raise_popup(w, kNeverRepairable);
    return;
  }
  const double life = field(*f.item, "life");
  const bool wrench = s->wrench >= 1;
  if (life > kHalfLife && life < kFullLife && !same(life, kFullLife)) {
    if (!wrench) {
      battle::raise_popup(w, kNeedWrench);
      return;
    }
    battle::set_field_named(*f.item, "life", kFullLife);
    f.item->image_index = 0;
    s->wrench -= 1;
    battle::raise_popup(w, kRepaired);
  } else if (life <= kHalfLife && wrench) {
    battle::raise_popup(w, kUnrepairable);
  }
}

void destroy_item(eng::World& w) {
  for (o_destroy* d : w.all<o_destroy>()) {
    if (d->destroyed == 1) d->destroy();
  }
  o_destroy* button = w.first<o_destroy>();
  if (!button || !w.exists<o_touchitem>() || std::lround(button->image_index) != 1 ||
      button->destroyed != 0) {
    return;
  }
  battle::object_sol_idle* s = selected_soldier(w);
  const Found f = item_under_marker(w, has_destroy_rule);
  if (!f.item || !s) return;
  const ItemKind& k = *f.kind;
  const std::string_view name = k.name;
  eng::Instance& item = *f.item;
  // Judged before the removal: a barrier's life, a turret head's rounds.
  bool refund = true;
  int message = kHalfPrice;
  if (is_fixed_turret(name)) {
    // Offered only once it has run dry.
    if (fixed_turret_rounds(k, item) > 0) return;
    refund = false;
  } else if (is_barrier(name)) {
    refund = field(item, "life") > kHalfLife;
  } else if (is_metal(name)) {
    refund = false;
    message = kNotRefundable;
  } else if (is_rotating_turret(name)) {
    refund = full_rounds(w, k, item);
  } else if (name == "DemoDetonator") {
    refund = same(field(item, "life"), 10);
    for (eng::Instance* c : battle::all_named(w, "o_DetonatorCircle")) c->destroy();
  }
  if (!refund && message == kHalfPrice) message = kReceivedNothing;
  remove(w, k, item);
  if (name == "Cash") {
    s->cash += kCashNote;
    message = kCashTaken;
  } else if (refund) {
    s->cash += rules_value(w, k.price_name, k.price) / 2;
  }
  button->destroyed = 1;
  battle::raise_popup(w, message);
}

}  // namespace inventory
