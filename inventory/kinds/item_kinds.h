#pragma once

#include <array>
#include <span>
#include <string_view>

#include "battle/squad/soldier.h"
#include "engine/core/types.h"

namespace eng {
class Instance;
class World;
}  // namespace eng

namespace inventory {

// One of the 52 things a soldier holds as a count and can place or throw, with
// every name it goes by: its inventory cell, the soldier's count and latch,
// the object a placement makes and its install flag, its option string, its
// price in the rules table and its store tile and basket. Nothing in the game
// numbers the kinds; code walks this table and asks by name.
struct ItemKind {
  using Field = double battle::object_sol_idle::*;

  const char* name;  // Mine, MiniMine, ..., Cash
  int page;          // 0 to 6
  int row;           // 1 to 12 on its page
  const char* cell;
  Field count;
  const char* count_name;
  Field latch;
  const char* latch_name;
  const char* placed_object;  // the ghost that PLACE commits, or the thrown bomb
  const char* install_flag;   // "" for the thrown kinds
  const char* option;         // "" where the kind gets no options
  const char* price_name;     // "" for cash
  double price;
  double unit;  // what one placement takes from the count
  const char* store_tile;
  const char* basket;
  bool thrown;  // LavaBomb and Grenade fly off instead of making a ghost

  // The count of the soldier `s`, and its latch.
  double& count_of(battle::object_sol_idle& s) const { return s.*count; }
  double& latch_of(battle::object_sol_idle& s) const { return s.*latch; }
  // The kind of the cell and of the placed object; kNoKind when that kind is
  // not registered.
  eng::KindId cell_kind() const;
  eng::KindId object_kind() const;
};

inline constexpr int kPageCount = 7;
inline constexpr int kKindCount = 52;

// The table, page by page and row by row.
std::span<const ItemKind> item_kinds();
const ItemKind* find_kind(std::string_view name);
// The title the inventory shows above page `page`.
const char* page_title(int page);
// The kinds of a page in row order, and in the order a press tries its cells
// (the upper row first, but SawFan leads the MECHANIC page and Health and
// Cash come before Grenade on the OTHER page).
std::span<const ItemKind* const> page_kinds(int page);
std::span<const ItemKind* const> page_selection_order(int page);

// The kind whose inventory cell exists and shows frame 1, or null.
const ItemKind* lit_kind(eng::World& w);
// The first instance of the kind's cell, or null.
eng::Instance* cell_of(eng::World& w, const ItemKind& k);

}  // namespace inventory
