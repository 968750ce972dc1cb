/*
 * Turns a placed kind's name into object and field names through two small tables, then searches
 * the world's instances for the items, heads and rounds the options ask about. marker_point and
 * item_at form a pair: the first gives the spot for a marker, the second leads from that spot back
 * to the item. A turret's head is in turn reached from its body by position. Nothing is stored
 * here between calls, so each answer reflects the world at that moment.
 */
#include "inventory/options/option_items.h"

#include <array>
#include <cmath>
#include <vector>

#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"

namespace inventory {
namespace {

constexpr double kDoorMarkerGap = 40;
constexpr double kTolerance = 1e-6;

// A rotating turret's body and head, the head's rounds and its start amount.
struct Turret {
  std::string_view kind;
  const char* body;
  const char* head;
  const char* rounds;
  const char* start;
};
constexpr std::array<Turret, 4> kTurrets = {{
    {"Turret", "o_item_turbody", "o_item_turhead", "ta", "turretStartAmount"},
    {"SpearTurret", "o_item_spturbody", "o_item_spturhead", "sa", "spearTurrStartAmount"},
    {"ArrowTurret", "o_item_arrturbody", "o_item_arrturhead", "aa", "arrowTurrStartAmount"},
    {"HomingTurret", "o_item_hoturbody", "o_item_hoturhead", "ha", "homingTurrStartAmount"},
}};

// Points into the constant table, so the result stays valid for the whole run; null is how the
// callers below tell that a kind has no separate head.
const Turret* rotating(std::string_view kind) {
  for (const Turret& t : kTurrets) {
    if (t.kind == kind) return &t;
  }
  return nullptr;
}

struct FixedRounds {
  std::string_view kind;
  const char* rounds;
};
// Names are matched letter for letter, so an entry must keep the exact spelling of the kind's
// name, or that turret reads 0 rounds.
constexpr std::array<FixedRounds, 5> kFixed = {{
    {"MiniTurret", "minTurrAmmo"},
    {"LazerTurret", "LazTurrAmmo"},
    {"FireTurret", "FireTurrAmmo"},
    {"PoisionTurret", "poiTurrAmmo"},
    {"SmartTurret", "SmartAmmo"},
}};

bool one_of(std::string_view kind, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names) {
    if (n == kind) return true;
  }
  return false;
}

}  // namespace

bool is_rotating_turret(std::string_view kind) { return rotating(kind) != nullptr; }

bool is_fixed_turret(std::string_view kind) {
  for (const FixedRounds& f : kFixed) {
    if (f.kind == kind) return true;
  }
  return false;
}

bool is_barrier(std::string_view kind) {
  return one_of(kind,
                {"WoodSpike", "WireFence", "BarbedFence", "Bricks", "WoodWall", "CementWall"});
}

bool is_metal(std::string_view kind) { return kind == "MetalGate" || kind == "MetalDoor"; }

const char* marked_object(const ItemKind& k) {
  const std::string_view name = k.name;
  if (k.thrown || one_of(name, {"TurretBot", "MedicBot", "GuardBot", "RecruitTicket"})) {
    return nullptr;
  }
  if (const Turret* t = rotating(name)) return t->body;
  return k.placed_object;
}

Point marker_point(const ItemKind& k, const eng::Instance& item) {
  if (std::string_view(k.name) != "MetalDoor") return {item.x, item.y};
  const double a = item.image_angle - 90;
  return {item.x + eng::lengthdir_x(kDoorMarkerGap, a),
          item.y + eng::lengthdir_y(kDoorMarkerGap, a)};
}

eng::Instance* item_at(eng::World& w, const ItemKind& k, double x, double y) {
  const char* object = marked_object(k);
  if (!object) return nullptr;
  const eng::KindId kind = eng::Kinds::find(object);
  if (kind == eng::kNoKind) return nullptr;
  // An item under the point wins over a door whose marker merely lands there.
  if (eng::Instance* covering = w.at_point(kind, x, y, nullptr)) return covering;
  // The door's marker stands beside it, perhaps off its outline.
  if (std::string_view(k.name) != "MetalDoor") return nullptr;
  for (eng::Instance* door : w.list(kind)) {
    const Point p = marker_point(k, *door);
    // Half a pixel of slack on each axis absorbs rounding: a marker at 100.3 answers to 100, one
    // at 100.5 does not.
    if (std::abs(p.x - x) < 0.5 && std::abs(p.y - y) < 0.5) return door;
  }
  return nullptr;
}

eng::Instance* turret_head(eng::World& w, const ItemKind& k, const eng::Instance& body) {
  const Turret* t = rotating(k.name);
  if (!t) return nullptr;
  const eng::KindId head = eng::Kinds::find(t->head);
  if (head == eng::kNoKind) return nullptr;
  // A head at the body's own position is preferred, since where turrets stand close a neighbour's
  // head may cover this point too; the outline test is the fallback.
  for (eng::Instance* h : w.list(head)) {
    if (std::abs(h->x - body.x) < 0.5 && std::abs(h->y - body.y) < 0.5) return h;
  }
  return w.at_point(head, body.x, body.y, nullptr);
}

double head_rounds(const ItemKind& k, eng::Instance& head) {
  const Turret* t = rotating(k.name);
  return t ? battle::field_or(head, t->rounds, 0) : 0;
}

double head_start_rounds(eng::World& w, const ItemKind& k) {
  const Turret* t = rotating(k.name);
  // -1 marks a missing start amount, which 0 would not tell apart from a head that starts empty.
  return t ? rules_value(w, t->start, -1) : -1;
}

double fixed_turret_rounds(const ItemKind& k, eng::Instance& turret) {
  for (const FixedRounds& f : kFixed) {
    if (f.kind == k.name) return battle::field_or(turret, f.rounds, 0);
  }
  return 0;
}

double rules_value(eng::World& w, std::string_view name, double fallback) {
  battle::o_items_control* rules = w.first<battle::o_items_control>();
  return rules ? battle::field_or(*rules, name, fallback) : fallback;
}

void destroy_parts(eng::World& w, const char* part, const eng::Instance& whole) {
  for (eng::Instance* p : battle::all_named(w, part)) {
    // Matching by id spares the parts that belong to other instances.
    if (battle::id_field(*p, "parent") == whole.id()) p->destroy();
  }
}

// The tolerance is absolute: 5 and 5.0000001 are the same, 5 and 5.00001 are not.
bool same(double a, double b) { return std::abs(a - b) < kTolerance; }

}  // namespace inventory
