#pragma once

// The sections of the mines, fences and walls, the metal gate and door with
// their wings and leaf, and the dropped supplies. None of their fields has a
// check copy.

#include "save/placed/item_sections.h"

namespace save {

// The kinds, in the order of their rows in the placed kinds' table.
enum class GroundItem {
  k_object_item_mine,
  k_object_item_minimine,
  k_object_item_tripwire,
  k_object_item_claymore,
  k_object_item_mininuke,
  k_object_item_freezemine,
  k_object_item_poisionmine,
  k_object_item_blademine,
  k_object_item_firemine,
  k_object_item_woodspike,
  k_object_item_wirefence,
  k_object_item_barbedfence,
  k_o_it_brick,
  k_o_it_woodwall,
  k_o_it_cemwall,
  k_o_it_metgate,
  k_o_it_metgatepart,
  k_o_it_metdoor,
  k_o_it_metdoorpart,
  k_o_it_wrench,
  k_o_it_assamo,
  k_o_it_shotamo,
  k_o_it_snipamo,
  k_o_it_handamo,
  k_o_healthitem,
  k_o_it_cash,
};

const ItemSections& ground_item_sections(GroundItem kind);

template <GroundItem K>
void write_ground_item(eng::World& w, eng::Ini& ini) {
  write_item_sections(w, ini, ground_item_sections(K));
}
template <GroundItem K>
void read_ground_item(Reader& r) {
  read_item_sections(r, ground_item_sections(K));
}

}  // namespace save
