#pragma once

#include <string_view>

#include "battle/squad/soldier.h"
#include "engine/core/types.h"

namespace eng {
class Instance;
class World;
}  // namespace eng

namespace inventory {

struct ItemKind;

// What the item options need to know of the placed kinds: which object
// carries a kind's marker, where the marker goes, which placed item a
// marker's position names, and the few fields the options read. The placed
// kinds come from several families; everything here goes by the names the
// game's rules give them, so a kind or field that is not in the game yet
// simply has no instances or reads its fallback.

// The object that carries a kind's marker: the body of a rotating turret,
// the placed object otherwise; null for the kinds that never get a marker
// (the three bots, the recruit ticket and the thrown bombs).
const char* marked_object(const ItemKind& k);
bool is_rotating_turret(std::string_view kind);
bool is_fixed_turret(std::string_view kind);
bool is_barrier(std::string_view kind);  // the six fences and walls
bool is_metal(std::string_view kind);    // the metal gate and door

// Where the marker goes on `item`: its position, or for a metal door the
// point 40 px from it along the door's angle minus 90 degrees.
struct Point {
  double x, y;
};
Point marker_point(const ItemKind& k, const eng::Instance& item);
// The item of kind `k` that the point (x, y) names: one whose outline covers
// it, or a metal door whose marker point it is.
eng::Instance* item_at(eng::World& w, const ItemKind& k, double x, double y);

// The head standing on a rotating turret's body, its rounds and the rules
// table's start amount for that head.
eng::Instance* turret_head(eng::World& w, const ItemKind& k, const eng::Instance& body);
double head_rounds(const ItemKind& k, eng::Instance& head);
double head_start_rounds(eng::World& w, const ItemKind& k);
// A fixed turret's rounds left.
double fixed_turret_rounds(const ItemKind& k, eng::Instance& turret);

// A value of the rules table by name, or `fallback` without one.
double rules_value(eng::World& w, std::string_view name, double fallback);
using battle::selected_soldier;
// Every instance of `part` whose `parent` is `whole`: the gate's wings, the
// door's leaf.
void destroy_parts(eng::World& w, const char* part, const eng::Instance& whole);

// Real fields are compared with a small tolerance.
bool same(double a, double b);

}  // namespace inventory
