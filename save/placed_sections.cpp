/*
 * Saves and loads the placed items by walking one constant table that pairs each kind's name with
 * its writer and its reader. scr_save calls write_placed after the soldiers and before the
 * zombies, and the writers in turn fill an Ini that still lives in memory. scr_load calls
 * read_placed at the same point of its own sequence and passes one Reader along the whole table.
 * The two walks share no state but the table; a failed read is remembered in the Reader. The walks
 * never look at the names, since the sections and keys are the business of the functions in each
 * row.
 */
#include "save/placed_sections.h"

#include <array>

#include "save/placed/bots_sections.h"
#include "save/placed/explosives_sections.h"
#include "save/placed/mines_sections.h"
#include "save/placed/turret_sections.h"
#include "save/reader.h"

namespace save {
namespace {

// File order of the placed kinds. Kinds that share a section prefix write
// keys of their own into the same sections, so each reader reads only its own.
constexpr std::array<PlacedSection, 55> kPlaced = {{
    {"object_item_mine", write_ground_item<GroundItem::k_object_item_mine>,
     read_ground_item<GroundItem::k_object_item_mine>},
    {"object_item_minimine", write_ground_item<GroundItem::k_object_item_minimine>,
     read_ground_item<GroundItem::k_object_item_minimine>},
    {"object_item_tripwire", write_ground_item<GroundItem::k_object_item_tripwire>,
     read_ground_item<GroundItem::k_object_item_tripwire>},
    {"object_item_claymore", write_ground_item<GroundItem::k_object_item_claymore>,
     read_ground_item<GroundItem::k_object_item_claymore>},
    {"object_item_mininuke", write_ground_item<GroundItem::k_object_item_mininuke>,
     read_ground_item<GroundItem::k_object_item_mininuke>},
    {"object_item_freezemine", write_ground_item<GroundItem::k_object_item_freezemine>,
     read_ground_item<GroundItem::k_object_item_freezemine>},
    {"object_item_poisionmine", write_ground_item<GroundItem::k_object_item_poisionmine>,
     read_ground_item<GroundItem::k_object_item_poisionmine>},
    {"object_item_blademine", write_ground_item<GroundItem::k_object_item_blademine>,
     read_ground_item<GroundItem::k_object_item_blademine>},
    {"object_item_firemine", write_ground_item<GroundItem::k_object_item_firemine>,
     read_ground_item<GroundItem::k_object_item_firemine>},
    {"object_item_woodspike", write_ground_item<GroundItem::k_object_item_woodspike>,
     read_ground_item<GroundItem::k_object_item_woodspike>},
    {"object_item_wirefence", write_ground_item<GroundItem::k_object_item_wirefence>,
     read_ground_item<GroundItem::k_object_item_wirefence>},
    {"object_item_barbedfence", write_ground_item<GroundItem::k_object_item_barbedfence>,
     read_ground_item<GroundItem::k_object_item_barbedfence>},
    {"o_it_brick", write_ground_item<GroundItem::k_o_it_brick>,
     read_ground_item<GroundItem::k_o_it_brick>},
    {"o_it_woodwall", write_ground_item<GroundItem::k_o_it_woodwall>,
     read_ground_item<GroundItem::k_o_it_woodwall>},
    {"o_it_cemwall", write_ground_item<GroundItem::k_o_it_cemwall>,
     read_ground_item<GroundItem::k_o_it_cemwall>},
    {"o_it_metgate", write_ground_item<GroundItem::k_o_it_metgate>,
     read_ground_item<GroundItem::k_o_it_metgate>},
    {"o_it_metgatepart", write_ground_item<GroundItem::k_o_it_metgatepart>,
     read_ground_item<GroundItem::k_o_it_metgatepart>},
    {"o_it_metdoor", write_ground_item<GroundItem::k_o_it_metdoor>,
     read_ground_item<GroundItem::k_o_it_metdoor>},
    {"o_it_metdoorpart", write_ground_item<GroundItem::k_o_it_metdoorpart>,
     read_ground_item<GroundItem::k_o_it_metdoorpart>},
    {"o_item_turbody", write_turbody, read_turbody},
    {"o_item_turhead", write_turhead, read_turhead},
    {"o_item_spturbody", write_spturbody, read_spturbody},
    {"o_item_spturhead", write_spturhead, read_spturhead},
    {"o_item_arrturbody", write_arrturbody, read_arrturbody},
    {"o_item_arrturhead", write_arrturhead, read_arrturhead},
    {"o_item_hoturbody", write_hoturbody, read_hoturbody},
    {"o_item_hoturhead", write_hoturhead, read_hoturhead},
    {"object_item_miniturrent", write_miniturrent, read_miniturrent},
    {"object_item_lazerturrent", write_lazerturrent, read_lazerturrent},
    {"object_item_fireturrent", write_fireturrent, read_fireturrent},
    {"object_item_poisionturrent", write_poisionturrent, read_poisionturrent},
    {"object_item_smartturrent", write_smartturrent, read_smartturrent},
    {"object_it_gas", write_gas, read_gas},
    {"object_it_C4", write_c4, read_c4},
    {"object_it_TimerC4", write_timer_c4, read_timer_c4},
    {"object_it_DominoC4", write_domino_c4, read_domino_c4},
    {"object_it_ExpShooter", write_exp_shooter, read_exp_shooter},
    {"object_it_StickBomb", write_stick_bomb, read_stick_bomb},
    {"object_it_FireRocket", write_fire_rocket, read_fire_rocket},
    {"object_it_DemoStick", write_demo_stick, read_demo_stick},
    {"object_it_DemoDetonator", write_demo_detonator, read_demo_detonator},
    {"object_it_DemoWire", write_demo_wire, read_demo_wire},
    {"object_it_GunPowder", write_gun_powder, read_gun_powder},
    {"o_it_sawfan", write_sawfans, read_sawfans},
    {"object_item_droidbug", write_droidbugs, read_droidbugs},
    {"object_item_turretbug", write_turretbots, read_turretbots},
    {"object_item_medicbug", write_medicbots, read_medicbots},
    {"object_item_guardbug", write_guardbots, read_guardbots},
    {"o_it_wrench", write_ground_item<GroundItem::k_o_it_wrench>,
     read_ground_item<GroundItem::k_o_it_wrench>},
    {"o_it_assamo", write_ground_item<GroundItem::k_o_it_assamo>,
     read_ground_item<GroundItem::k_o_it_assamo>},
    {"o_it_shotamo", write_ground_item<GroundItem::k_o_it_shotamo>,
     read_ground_item<GroundItem::k_o_it_shotamo>},
    {"o_it_snipamo", write_ground_item<GroundItem::k_o_it_snipamo>,
     read_ground_item<GroundItem::k_o_it_snipamo>},
    {"o_it_handamo", write_ground_item<GroundItem::k_o_it_handamo>,
     read_ground_item<GroundItem::k_o_it_handamo>},
    {"o_healthitem", write_ground_item<GroundItem::k_o_healthitem>,
     read_ground_item<GroundItem::k_o_healthitem>},
    {"o_it_cash", write_ground_item<GroundItem::k_o_it_cash>,
     read_ground_item<GroundItem::k_o_it_cash>},
}};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run and
// callers can't alter the rows through it. The soldiers' marker is 1 and the zombies' is 57, so
// the 55 rows take the places 2 to 56 in the file's order of kinds; adding or moving a row shifts
// those places.
std::span<const PlacedSection> placed_sections() { return kPlaced; }

// Goes through the whole table without stopping, since a writer returns nothing that could report
// a failure. Nothing reaches the disk here: scr_save stores the text of `ini` only after the
// zombies and citizens have been written into it too.
void write_placed(eng::World& world, eng::Ini& ini) {
  for (const PlacedSection& p : kPlaced) {
    // Both pointers of a PlacedSection default to null, so a row that gives only a name compiles
    // and is skipped here; calling a null function pointer would be undefined behaviour.
    if (p.write) p.write(world, ini);
  }
}

// Returns no result, so a caller has to ask the Reader. After a failure scr_load still calls the
// zombie and citizen readers, and then no_gaps returns false at once, which keeps day_adds_up from
// running.
void read_placed(Reader& r) {
  for (const PlacedSection& p : kPlaced) {
    // Tested before each row because the readers return nothing: a failure in the first row leaves
    // the other 54 uncalled. A failure in the last row ends the loop anyway and stays recorded in
    // the Reader.
    if (r.failed()) return;
    // Tested apart from the writer, so a row may have one without the other.
    if (p.read) p.read(r);
  }
}

}  // namespace save
