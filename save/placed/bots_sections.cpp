/*
 * Describes how the saw fan and the four bots are laid out in the save file, one table for each
 * kind, and leaves the work to the shared item section routines. The writer and the reader of a
 * kind use the same table, so they cannot drift apart. A table pairs each key with what it holds:
 * the marker, a part of the position or facing, or a field of the instance found by its name.
 */
#include "save/placed/bots_sections.h"

#include <array>

#include "save/placed/item_sections.h"
#include "save/reader.h"

namespace save {
namespace {

// Each kind's keys in file order, its marker (its place in the file's order
// of kinds, after the soldiers' 1) first. The three bots share their prefix
// with the explosives, each with keys of its own.
constexpr std::array kSawFanKeys = {
    ItemKey{"45344444456", Holds::kMarker},
    ItemKey{"65566777777888888", Holds::kX},
    ItemKey{"7653334", Holds::kY},
    ItemKey{"74754455111", Holds::kAngle},
    ItemKey{"76590087222", Holds::kDirection},
    ItemKey{"21212444455", Holds::kField, "placed"},
    ItemKey{"21177888", Holds::kField, "life"},
    ItemKey{"6547474322324", Holds::kField, "deductsaw"},
};
// Gives the kind's object name, section prefix, marker number and keys. Prefix and keys are part
// of the file format: with any of them changed, sections already saved are no longer found.
constexpr ItemSections kSawFan{"o_it_sawfan", "654545555555", 45, kSawFanKeys};
constexpr std::array kDroidBugKeys = {
    ItemKey{"555432", Holds::kMarker},
    ItemKey{"76566666664333", Holds::kX},
    ItemKey{"08905445", Holds::kY},
    ItemKey{"0987676565555", Holds::kAngle},
    ItemKey{"6888652222", Holds::kDirection},
    ItemKey{"0983232425555", Holds::kField, "placed"},
    ItemKey{"6544879769", Holds::kField, "deductbug"},
};
// Has neither life nor ammo to keep, so placed and deductbug are its only fields.
constexpr ItemSections kDroidBug{"object_item_droidbug", "435334444444", 46, kDroidBugKeys};
constexpr std::array kTurretBotKeys = {
    ItemKey{"090000000834", Holds::kMarker},
    ItemKey{"05559297547480342", Holds::kAngle},
    ItemKey{"5333365009842", Holds::kDirection},
    ItemKey{"00006666333453", Holds::kX},
    ItemKey{"602121111054454543", Holds::kY},
    ItemKey{"1113OOOOOUUUUUIII", Holds::kField, "ammo"},
    ItemKey{"1113211125262", Holds::kField, "deductTurrbug"},
    ItemKey{"11132444554366363456", Holds::kField, "placed"},
};
// Turret, medic and guard bots share this prefix, so bots of different kinds with the same index
// meet in one section; a key used by two kinds would have one value overwrite the other.
constexpr ItemSections kTurretBot{"object_item_turretbug", "1006610", 47, kTurretBotKeys};
constexpr std::array kMedicBotKeys = {
    ItemKey{"09ttt00834", Holds::kMarker},
    ItemKey{"09298wq0342", Holds::kAngle},
    ItemKey{"56rwq5009842", Holds::kDirection},
    ItemKey{"000066664wq53", Holds::kX},
    ItemKey{"600gg54454543", Holds::kY},
    ItemKey{"143424233II", Holds::kField, "ammo"},
    ItemKey{"11333434322222", Holds::kField, "deductMedbug"},
    ItemKey{"111325543wq56", Holds::kField, "placed"},
};
// Object and field names are plain text, so the compiler does not notice when one of them no
// longer matches its class.
constexpr ItemSections kMedicBot{"object_item_medicbug", "1006610", 48, kMedicBotKeys};
constexpr std::array kGuardBotKeys = {
    ItemKey{"009hh88034", Holds::kMarker},
    ItemKey{"654hhdh642", Holds::kAngle},
    ItemKey{"5998752", Holds::kDirection},
    ItemKey{"00001ffgew43253", Holds::kX},
    ItemKey{"22342oooo3", Holds::kY},
    ItemKey{"14349990", Holds::kField, "ammo"},
    ItemKey{"11333677722", Holds::kField, "deductGuardbug"},
    ItemKey{"OOOOIIII22222", Holds::kField, "Individual_ID"},
    ItemKey{"109ppuuu808444", Holds::kField, "placed"},
};
// The one kind here with an Individual_ID, which ties the bot to its owner again after loading.
// The markers run from 45 to 49 without a gap, following the explosives' 34 to 44.
constexpr ItemSections kGuardBot{"object_item_guardbug", "1006610", 49, kGuardBotKeys};

}  // namespace

void write_sawfans(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kSawFan); }
// Returns nothing: a failed read is noted in the Reader, where the caller can ask for it.
void read_sawfans(Reader& r) { read_item_sections(r, kSawFan); }
void write_droidbugs(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kDroidBug); }
void read_droidbugs(Reader& r) { read_item_sections(r, kDroidBug); }
void write_turretbots(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kTurretBot); }
void read_turretbots(Reader& r) { read_item_sections(r, kTurretBot); }
void write_medicbots(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kMedicBot); }
void read_medicbots(Reader& r) { read_item_sections(r, kMedicBot); }
void write_guardbots(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kGuardBot); }
void read_guardbots(Reader& r) { read_item_sections(r, kGuardBot); }

}  // namespace save
