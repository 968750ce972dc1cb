/*
 * Turns each living soldier into a group of ini sections with one index, and such groups back into
 * soldiers. One table of rows drives both directions, so a field is written and read under the
 * same keys, and most fields carry a second value worked out from the first that must agree on
 * loading. write_soldiers returns how many it wrote, which SaveCashOnly hands to
 * remove_soldiers_from to drop the sections left over from a larger squad. read_soldiers creates
 * soldiers until an index has no marker, then tells the Reader where it stopped so that no_gaps
 * can look for strays.
 */
#include "save/soldier_sections.h"

#include <array>
#include <vector>

#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/check_table.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

using battle::object_sol_idle;

// Most of a soldier's keys stand in his main section; four mine counts and
// their check copies stand in sections of their own with the same index.
constexpr const char* kMain = "GARBAGEDUMP000000000230000091HG";
// Holds the values of both fremine and poimine, while their check copies go to two separate
// sections.
constexpr const char* kFreezePoisonValue = "GARBAGEDUMP000000230000091HG";
constexpr const char* kFreezeCheck = "GARBAGEDUMP0000000091HG";
constexpr const char* kPoisonCheck = "GARBAGEDUMP00230000091HG";
constexpr const char* kBladeValue = "GARBAGEDUMP0091HG";
constexpr const char* kBladeCheck = "GARBAGEDUMP000030000091HG";
constexpr const char* kFireValue = "GARBAGEDUMP00091HG";
constexpr const char* kFireCheck = "GARBAGEDUMP0000000230000091HG";

// The main prefix, three for values and four for check copies make eight. Deleting and gap
// checking both walk this list, so a prefix used by a row but absent here would leave old sections
// behind and let a gap pass unnoticed. Each prefix ends in a letter, so the digits that close a
// section name are exactly its index.
constexpr std::array<const char*, 8> kAllPrefixes = {kMain,        kFreezePoisonValue, kFreezeCheck,
                                                     kPoisonCheck, kBladeValue,        kBladeCheck,
                                                     kFireValue,   kFireCheck};

// The first keys, without check copies.
constexpr const char* kMarker = "DUMPSTATE00067";
// These keys are handled by hand in write_one and read_one, because position, angle and the like
// go through calls of their own and have tighter limits than the counts.
constexpr const char* kX = "0000IOIOIIIO";
constexpr const char* kY = "IIIIOOOIOIIOIOOOOOOO";
constexpr const char* kFrameSpeed = "OOOOIOOOOOIIIO";
constexpr const char* kAngle = "OIOOOOOOOOI";
constexpr const char* kIndividualId = "OOOO0000002";
constexpr const char* kDirection = "OIOOOOOOIIIIIIIIOI";
constexpr const char* kSolnum = "OOOOIIIIIIOIO";

// The fields from cash on, in file order. A row with a check-copy key has a
// rule in the check table.
struct Row {
  // Used only to look up the check rule, so it must match the name the check table knows.
  const char* field;
  // A pointer to member lets one loop read or write any field of type double.
  double object_sol_idle::*member;
  const char* key;
  const char* check_key;  // null: no check copy
  // Rows that stop after the check key use the main section for both values; the four mine rows
  // that differ name both prefixes.
  const char* value_prefix = kMain;
  const char* check_prefix = kMain;
};

// Stands in the six weapon selection rows, which are stored without a check copy.
constexpr const char* kNone = nullptr;

// A field missing from this table is not restored by read_one's loop. Renaming a key makes
// existing files read that field as 0, since a missing key counts as 0. Values and check copies
// often share the main section, so no two keys in it may be equal.
const std::vector<Row> kRows = {
    {"cash", &object_sol_idle::cash, "IIIIOIIIOOOOOOOO", "IOOOOOIIIIIIIIII"},
    {"life", &object_sol_idle::life, "IOIOIIIIIIOOOOOOOIOIO", "OOIOIOOOOOOOI"},
    {"machgunselect", &object_sol_idle::machgunselect, "MACHINEGUN", kNone},
    {"shotgunselect", &object_sol_idle::shotgunselect, "SHOTGUN", kNone},
    {"sniperselect", &object_sol_idle::sniperselect, "SNIPER", kNone},
    {"noweapselected", &object_sol_idle::noweapselected, "NOWEAPON", kNone},
    {"handgunselect", &object_sol_idle::handgunselect, "HANDGUN", kNone},
    {"knifeselect", &object_sol_idle::knifeselect, "KNIFE", kNone},
    {"mine", &object_sol_idle::mine, "OOOOOIOIIIIIIIIIIOOOOO", "IIIOIOIIIIIIO"},
    {"minimine", &object_sol_idle::minimine, "IOIOOOOOOIIOOOOOOOOOOOOOOOOOOIIIII",
     "IOIOIIIIIIOOOOOOOOIIIII"},
    {"tripwire", &object_sol_idle::tripwire, "IIIIOOOOOOIIIIIIIIIIIIIIIIO",
     "OOOOOOOIIIOIOIOOOOOII"},
    {"claymore", &object_sol_idle::claymore, "OOOOOOOOOIIIO", "OOOOOOOOOOOOOOIIIIOIOIOOOOO"},
    {"mininuke", &object_sol_idle::mininuke, "OOOOIIIIOIII", "IIIOOOOIIIIIIIIIOOOOO"},
    {"fremine", &object_sol_idle::fremine, "33IIIOOOOOIIIIOOOOOOIIO", "44IIIIIIIIIIOOOOOOIOIOIO",
     kFreezePoisonValue, kFreezeCheck},
    {"poimine", &object_sol_idle::poimine, "333IIIOOIIIOOOIIOIOIOOOOOO", "335IIIOOOIOI",
     kFreezePoisonValue, kPoisonCheck},
    {"blamine", &object_sol_idle::blamine, "221IIIOOOOOIIIIOOOOOOO", "IIIIOOO2222OOOIOIOIO",
     kBladeValue, kBladeCheck},
    {"firmine", &object_sol_idle::firmine, "3333IIIOOOOOIIIIOOO000000OOOO",
     "34IIIIIIIIOOOOOOI00000IIOIOIO", kFireValue, kFireCheck},
    {"woodspike", &object_sol_idle::woodspike, "OOOOOIIIIIIIOIOIOIIIIII", "IIIIIIIIIIOOOOOOOII"},
    {"wirefence", &object_sol_idle::wirefence, "OOOOIIIOIOIOIOIOIOIIIII", "IOIOIOOOOOOOOOIIIIIIO"},
    {"barbedfence", &object_sol_idle::barbedfence, "IIIIIIIIIOOOIIIIIOOOII", "OOOOOIIIIIO"},
    {"brick", &object_sol_idle::brick, "IOIOIIIIOOOI", "OOOOOOOIIO"},
    {"wowall", &object_sol_idle::wowall, "IOOOOOOOOOOOOOOOII", "OOOOOOOIIIIIIIIIII"},
    {"cemwall", &object_sol_idle::cemwall, "OOOOOOOIIIIIIIOOOOOOOOOOIIIIIIII",
     "OOOOIIIIIIIIIIIIIII"},
    {"metgate", &object_sol_idle::metgate, "OOOOIOIIIIIIIIIOOOOOOOOO", "OOOOIOOOOOOOI"},
    {"metdoor", &object_sol_idle::metdoor, "OOOOOOIIIIIIIIIIIIO",
     "OOOOOOIIIIIIIOOOOOOOOOIIIIIIIIOOOO"},
    {"turrent", &object_sol_idle::turrent, "OOOOIIIIIOIOIOI", "OOIIIIOOOOOIIIII"},
    {"spiketurrent", &object_sol_idle::spiketurrent, "OOOIIIIIIIOIIIIIIIIIOI", "IIIIIIIIOOOOOOOOI"},
    {"arrowturrent", &object_sol_idle::arrowturrent, "IIIIIIIOIOIOIOIOIOIOIOIIIIII",
     "IOIOOIOIOIOIOIOIOIIIIIIOIOIOOOOOI"},
    {"homingturrent", &object_sol_idle::homingturrent, "IIIIIIIOOOOOOIOIOIIII",
     "OOOOOIOIIIIOOOOOOOOII"},
    {"minturr", &object_sol_idle::minturr, "IIOIIIoooOI", "IOIoooIIIOIOOO"},
    {"lazturr", &object_sol_idle::lazturr, "IIIOIoooIOIOOOOOOIIII", "IIIOIIOoooIOOOOOOOOOOO"},
    {"fireturr", &object_sol_idle::fireturr, "IIIIIOOOIOoooOOIIIIIIIOO", "IIOOOoooIIIOIOOOOOI"},
    {"poiturr", &object_sol_idle::poiturr, "IOOOIIIIoooOIOOOOOI", "IIIIIOIOOoooOOOOOOOI"},
    {"smaturr", &object_sol_idle::smaturr, "IIOoooOOIIIOIOOOOOI", "IIIIoooIOOOOIOOOOOI"},
    {"gas", &object_sol_idle::gas, "IIIIIIOOOOOOIIIOIOIO", "IOIOIIOIOOIOOOOOOOO"},
    {"c4", &object_sol_idle::c4, "IOIOIjjIIII", "OjjOOOIOIOI"},
    {"time_c4", &object_sol_idle::time_c4, "IIIIIjjOOO", "IIIOIjjOIOI"},
    {"domi_c4", &object_sol_idle::domi_c4, "IIjIIIIOOOjOOOIII", "IIIjOOOjOOOOIIII"},
    {"exp_shoot", &object_sol_idle::exp_shoot, "IIjIOIOIjOIOI", "OIjOIOIjIIII"},
    {"sti_bomb", &object_sol_idle::sti_bomb, "IIjIOOOjOOOIOIOI", "IIIIIjOOOOjOOIOIO"},
    {"firework", &object_sol_idle::firework, "IIjIIIOjIOIOIO", "OOOOOjIOjIIIIII"},
    {"lav_bomb", &object_sol_idle::lav_bomb, "OOOjOOOIjIIII", "IIIOjOOOOOIjOIOI"},
    {"dem_stick", &object_sol_idle::dem_stick, "IIIjjOOOOjOOOOOOO", "OIOOOjOOOOOOOIII"},
    {"dem_deton", &object_sol_idle::dem_deton, "IIIIIjIIIOOOI", "OOOOIOIjOIIIII"},
    {"dem_wire", &object_sol_idle::dem_wire, "OjOOOOOOIIII", "OOOOIOjIOI"},
    {"gunpow", &object_sol_idle::gunpow, "IIIjIIOOOO", "OOOOOjjOIIIIIIIIIIIIIO"},
    {"sawfan", &object_sol_idle::sawfan, "IOIOIOOOOOOOIIIIIOIOIIOIOOOOOO", "OOIOIOIOIOIIIIIIOOOO"},
    {"droidbug", &object_sol_idle::droidbug, "IIIIIIOOOOOOIOIOIOOOOIOIOIOIO", "OOOOOOOOOIOIOOOOO"},
    {"turr_bug", &object_sol_idle::turr_bug, "IIIooiiOIOIOI", "IIIiiiOIOIIIII"},
    {"med_bot", &object_sol_idle::med_bot, "IIIIIiiiIOOOO", "OOiiOOOIOI"},
    {"gua_bot", &object_sol_idle::gua_bot, "IIOiiOOOOIIO", "IIOOiiOOOOIIIIII"},
    {"recruitticket", &object_sol_idle::recruitticket, "OIOIOIOOOOOIIIIIIOOIOIOIOIO",
     "IIOIOOOOOIIIOIIIIIIIIII"},
    {"wrench", &object_sol_idle::wrench, "IIOIOIIIIIIIIIIIIIIIOO",
     "OOOOOOOOOOOOOOOIIIIIIOOOOOOOIIII"},
    {"machineammo", &object_sol_idle::machineammo, "IOIOIOOOIIII", "IIIIIIIIIIIO"},
    {"shotgunammo", &object_sol_idle::shotgunammo, "IIIIIIIOOOOOOOOOIIII",
     "OOOOOOOOOOOOOOOOOOOOOOOOIOOIO"},
    {"sniperammo", &object_sol_idle::sniperammo, "OOOOOIOIOOOOOOOOOOOOOOOIIOOOOO",
     "OOOOOOOOOOOOOOOOOIOIOIOOOOOOIIIIIII"},
    {"handgunammo", &object_sol_idle::handgunammo, "IOIOIOIOIOIOOOOOOOIIIIIIIIIII",
     "IIIIIIIIIIIIIIIIOOOOOO"},
    {"grenade", &object_sol_idle::grenade, "OOOOOOOOOOOOOOIIIIIIIIIIOOOOOOO", "OOOOOOOOOOIOOO"},
    {"healthitem", &object_sol_idle::healthitem, "OOOOOOOOOOOOOOOIIIIIIIIO",
     "OOOOOOOOOOOOOOOOOOOOOOOIIII"},
};

// A fallen soldier waiting to rise is saved as the zombie he will become, not
// as a soldier, even where his kind is built on the soldier's.
bool is_fallen(const eng::Instance& s) {
  // Looked up by name on each call, because the kind may not be registered; then nobody counts as
  // fallen.
  const eng::KindId fallen = eng::Kinds::find(kFallenSoldier);
  return fallen != eng::kNoKind && s.is(fallen);
}

void write_one(eng::Ini& ini, object_sol_idle& s, int index) {
  const std::string main = section_name(kMain, index);
  // read_soldiers looks for this key to decide whether the index holds a soldier. Without it
  // loading would stop here.
  ini.write_real(main, kMarker, kSoldierMarker);
  ini.write_real(main, kX, s.x);
  ini.write_real(main, kY, s.y);
  ini.write_real(main, kFrameSpeed, s.image_speed);
  ini.write_real(main, kAngle, s.image_angle);
  ini.write_real(main, kIndividualId, s.Individual_ID);
  ini.write_real(main, kDirection, s.direction());
  ini.write_real(main, kSolnum, s.solnum);
  for (const Row& row : kRows) {
    const double value = s.*row.member;
    ini.write_real(section_name(row.value_prefix, index), row.key, value);
    // Must come before the rule lookup below, whose result is dereferenced without a test.
    if (!row.check_key) continue;
    ini.write_real(section_name(row.check_prefix, index), row.check_key,
                   check_copy(*soldier_check(row.field), value));
  }
}

// False when a check failed; the soldier keeps what was read up to it.
bool read_one(Reader& r, int index) {
  const std::string main = section_name(kMain, index);
  // The position is read before the soldier is created, so a damaged one fails the run without
  // leaving an instance behind.
  const double x = r.place(main, kX), y = r.place(main, kY);
  if (r.failed()) return false;
  auto* s = r.world().create<object_sol_idle>(x, y);
  // A bad value in these fields doesn't return at once. The failure stays in the Reader, and the
  // check of the first row, cash, then returns false.
  s->image_speed = r.place(main, kFrameSpeed);
  s->image_angle = r.place(main, kAngle);
  s->Individual_ID = r.real(main, kIndividualId);
  s->set_direction(r.place(main, kDirection));
  s->solnum = r.real(main, kSolnum);
  for (const Row& row : kRows) {
    const double value = r.real(section_name(row.value_prefix, index), row.key);
    s->*row.member = value;
    if (!row.check_key) continue;
    // A missing check copy reads as 0 and is still compared, so deleting the key doesn't skip the
    // check.
    const double stored = r.stored(section_name(row.check_prefix, index), row.check_key);
    // The expected copy is worked out from the value just read, by the same rule that write_one
    // used. Cash edited without its copy therefore fails here, after the field was already set.
    if (!r.check(stored, check_copy(*soldier_check(row.field), value))) return false;
  }
  // Matters if a row without a check copy ever stands last; now healthitem's check has already
  // caught an earlier failure.
  return !r.failed();
}

}  // namespace

// Returns the number of soldiers written, which is also the first unused index.
int write_soldiers(eng::World& world, eng::Ini& ini) {
  std::vector<object_sol_idle*> soldiers;
  for (object_sol_idle* s : world.all<object_sol_idle>()) {
    if (!is_fallen(*s)) soldiers.push_back(s);
  }
  // Last first: the kind's last soldier gets index 0.
  int index = 0;
  // With A, B, C in the world's order, C gets 0, B gets 1 and A gets 2; loading then creates C
  // first.
  for (auto it = soldiers.rbegin(); it != soldiers.rend(); ++it) write_one(ini, **it, index++);
  return index;
}

// If five soldiers were saved and three remain, the call starts at 3, deletes the sections of 3
// and 4, and stops at 5, where it finds none.
void remove_soldiers_from(eng::Ini& ini, int first_index) {
  for (int index = first_index;; ++index) {
    // One section of the eight is enough to go on, so an index that lost its main section is still
    // cleared.
    bool any = false;
    for (const char* prefix : kAllPrefixes) {
      const std::string name = section_name(prefix, index);
      if (!ini.section_exists(name)) continue;
      ini.section_delete(name);
      any = true;
    }
    if (!any) return;
  }
}

// With no soldier in the file this succeeds and reports an end at index 0. If reading stops at 2
// while some section of the eight prefixes still carries index 2 or more, no_gaps later fails the
// run.
bool read_soldiers(Reader& r) {
  int index = 0;
  for (; r.has(section_name(kMain, index), kMarker); ++index) {
    // Leaves without reporting an end, which is harmless because scr_load gives up before no_gaps
    // is reached.
    if (!read_one(r, index)) return false;
  }
  // Every soldier has a section of each prefix, so any of them past the last
  // soldier read is one whose main section was lost or damaged.
  for (const char* prefix : kAllPrefixes) r.kind_ended(prefix, "", index);
  return true;
}

}  // namespace save
