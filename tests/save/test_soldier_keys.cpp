// A soldier's keys and check copies as the file format fixes them: every
// field under its key, and each guarded one followed by its check copy, the
// value times the field's own factor less its own addend. The constants can
// never change, or every save made before would fail its checks.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/rules/named_kinds.h"
#include "colony.h"

namespace {

using namespace save_test;

// Drives a full save from one table and reads the result back as plain text. The test gives each
// soldier numbers that differ from field to field and from soldier to soldier, saves once, and
// parses the save file into section, key and value. It then walks the same table again, comparing
// each stored value with the living soldier and each check copy with the stored value. The
// soldiers must not change between the save and the comparison, so no frame runs in between. On
// the way it gathers the expected keys by section, so a key the table does not know fails as
// surely as a missing one.
struct SoldierKey {
  const char* field;  // or "marker", "x", "y", "image_speed", "image_angle", "direction"
  const char* key;
  // Rows that stop after the key leave this null, and the test then skips the check copy along
  // with factor and addend.
  const char* check_key = nullptr;  // null: no check copy
  double factor = 0, addend = 0;
};

// Row order decides only which number a field gets in the test, not where it is saved. A newly
// saved soldier field in one of these sections needs a row here, or the final comparison of key
// sets fails.
const std::vector<SoldierKey> kSoldierKeys = {
    {"marker", "DUMPSTATE00067"},
    {"x", "0000IOIOIIIO"},
    {"y", "IIIIOOOIOIIOIOOOOOOO"},
    {"image_speed", "OOOOIOOOOOIIIO"},
    {"image_angle", "OIOOOOOOOOI"},
    {"Individual_ID", "OOOO0000002"},
    {"direction", "OIOOOOOOIIIIIIIIOI"},
    {"solnum", "OOOOIIIIIIOIO"},
    {"cash", "IIIIOIIIOOOOOOOO", "IOOOOOIIIIIIIIII", 3.1, 268},
    {"life", "IOIOIIIIIIOOOOOOOIOIO", "OOIOIOOOOOOOI", 6.8, 1245},
    {"machgunselect", "MACHINEGUN"},
    {"shotgunselect", "SHOTGUN"},
    {"sniperselect", "SNIPER"},
    {"noweapselected", "NOWEAPON"},
    {"handgunselect", "HANDGUN"},
    {"knifeselect", "KNIFE"},
    {"mine", "OOOOOIOIIIIIIIIIIOOOOO", "IIIOIOIIIIIIO", 3.4, 2222},
    {"minimine", "IOIOOOOOOIIOOOOOOOOOOOOOOOOOOIIIII", "IOIOIIIIIIOOOOOOOOIIIII", 7.1, 3199},
    {"tripwire", "IIIIOOOOOOIIIIIIIIIIIIIIIIO", "OOOOOOOIIIOIOIOOOOOII", 3.7, 4176},
    {"claymore", "OOOOOOOOOIIIO", "OOOOOOOOOOOOOOIIIIOIOIOOOOO", 7.4, 5153},
    {"mininuke", "OOOOIIIIOIII", "IIIOOOOIIIIIIIIIOOOOO", 4, 6130},
    {"fremine", "33IIIOOOOOIIIIOOOOOOIIO", "44IIIIIIIIIIOOOOOOIOIOIO", 7.7, 7107},
    {"poimine", "333IIIOOIIIOOOIIOIOIOOOOOO", "335IIIOOOIOI", 4.3, 8084},
    {"blamine", "221IIIOOOOOIIIIOOOOOOO", "IIIIOOO2222OOOIOIOIO", 8, 61},
    {"firmine", "3333IIIOOOOOIIIIOOO000000OOOO", "34IIIIIIIIOOOOOOI00000IIOIOIO", 4.6, 1038},
    {"woodspike", "OOOOOIIIIIIIOIOIOIIIIII", "IIIIIIIIIIOOOOOOOII", 8.3, 2015},
    {"wirefence", "OOOOIIIOIOIOIOIOIOIIIII", "IOIOIOOOOOOOOOIIIIIIO", 4.9, 2992},
    {"barbedfence", "IIIIIIIIIOOOIIIIIOOOII", "OOOOOIIIIIO", 8.6, 3969},
    {"brick", "IOIOIIIIOOOI", "OOOOOOOIIO", 5.2, 4946},
    {"wowall", "IOOOOOOOOOOOOOOOII", "OOOOOOOIIIIIIIIIII", 8.9, 5923},
    {"cemwall", "OOOOOOOIIIIIIIOOOOOOOOOOIIIIIIII", "OOOOIIIIIIIIIIIIIII", 5.5, 6900},
    {"metgate", "OOOOIOIIIIIIIIIOOOOOOOOO", "OOOOIOOOOOOOI", 2.1, 7877},
    {"metdoor", "OOOOOOIIIIIIIIIIIIO", "OOOOOOIIIIIIIOOOOOOOOOIIIIIIIIOOOO", 5.8, 8854},
    {"turrent", "OOOOIIIIIOIOIOI", "OOIIIIOOOOOIIIII", 2.4, 831},
    {"spiketurrent", "OOOIIIIIIIOIIIIIIIIIOI", "IIIIIIIIOOOOOOOOI", 6.1, 1808},
    {"arrowturrent", "IIIIIIIOIOIOIOIOIOIOIOIIIIII", "IOIOOIOIOIOIOIOIOIIIIIIOIOIOOOOOI", 2.7,
     2785},
    {"homingturrent", "IIIIIIIOOOOOOIOIOIIII", "OOOOOIOIIIIOOOOOOOOII", 6.4, 3762},
    {"minturr", "IIOIIIoooOI", "IOIoooIIIOIOOO", 3, 4739},
    {"lazturr", "IIIOIoooIOIOOOOOOIIII", "IIIOIIOoooIOOOOOOOOOOO", 6.7, 5716},
    {"fireturr", "IIIIIOOOIOoooOOIIIIIIIOO", "IIOOOoooIIIOIOOOOOI", 3.3, 6693},
    {"poiturr", "IOOOIIIIoooOIOOOOOI", "IIIIIOIOOoooOOOOOOOI", 7, 7670},
    {"smaturr", "IIOoooOOIIIOIOOOOOI", "IIIIoooIOOOOIOOOOOI", 3.6, 8647},
    {"gas", "IIIIIIOOOOOOIIIOIOIO", "IOIOIIOIOOIOOOOOOOO", 7.3, 624},
    {"c4", "IOIOIjjIIII", "OjjOOOIOIOI", 3.9, 1601},
    {"time_c4", "IIIIIjjOOO", "IIIOIjjOIOI", 7.6, 2578},
    {"domi_c4", "IIjIIIIOOOjOOOIII", "IIIjOOOjOOOOIIII", 4.2, 3555},
    {"exp_shoot", "IIjIOIOIjOIOI", "OIjOIOIjIIII", 7.9, 4532},
    {"sti_bomb", "IIjIOOOjOOOIOIOI", "IIIIIjOOOOjOOIOIO", 4.5, 5509},
    {"firework", "IIjIIIOjIOIOIO", "OOOOOjIOjIIIIII", 8.2, 6486},
    {"lav_bomb", "OOOjOOOIjIIII", "IIIOjOOOOOIjOIOI", 4.8, 7463},
    {"dem_stick", "IIIjjOOOOjOOOOOOO", "OIOOOjOOOOOOOIII", 8.5, 8440},
    {"dem_deton", "IIIIIjIIIOOOI", "OOOOIOIjOIIIII", 5.1, 417},
    {"dem_wire", "OjOOOOOOIIII", "OOOOIOjIOI", 8.8, 1394},
    {"gunpow", "IIIjIIOOOO", "OOOOOjjOIIIIIIIIIIIIIO", 5.4, 2371},
    {"sawfan", "IOIOIOOOOOOOIIIIIOIOIIOIOOOOOO", "OOIOIOIOIOIIIIIIOOOO", 2, 3348},
    {"droidbug", "IIIIIIOOOOOOIOIOIOOOOIOIOIOIO", "OOOOOOOOOIOIOOOOO", 5.7, 4325},
    {"turr_bug", "IIIooiiOIOIOI", "IIIiiiOIOIIIII", 2.3, 5302},
    {"med_bot", "IIIIIiiiIOOOO", "OOiiOOOIOI", 6, 6279},
    {"gua_bot", "IIOiiOOOOIIO", "IIOOiiOOOOIIIIII", 2.6, 7256},
    {"recruitticket", "OIOIOIOOOOOIIIIIIOOIOIOIOIO", "IIOIOOOOOIIIOIIIIIIIIII", 6.3, 8233},
    {"wrench", "IIOIOIIIIIIIIIIIIIIIOO", "OOOOOOOOOOOOOOOIIIIIIOOOOOOOIIII", 2.9, 210},
    {"machineammo", "IOIOIOOOIIII", "IIIIIIIIIIIO", 6.6, 1187},
    {"shotgunammo", "IIIIIIIOOOOOOOOOIIII", "OOOOOOOOOOOOOOOOOOOOOOOOIOOIO", 3.2, 2164},
    {"sniperammo", "OOOOOIOIOOOOOOOOOOOOOOOIIOOOOO", "OOOOOOOOOOOOOOOOOIOIOIOOOOOOIIIIIII", 6.9,
     3141},
    {"handgunammo", "IOIOIOIOIOIOOOOOOOIIIIIIIIIII", "IIIIIIIIIIIIIIIIOOOOOO", 3.5, 4118},
    {"grenade", "OOOOOOOOOOOOOOIIIIIIIIIIOOOOOOO", "OOOOOOOOOOIOOO", 7.2, 5095},
    {"healthitem", "OOOOOOOOOOOOOOOIIIIIIIIO", "OOOOOOOOOOOOOOOOOOOOOOOIIII", 3.8, 6072},
};

// The soldier's index is appended directly, so index 0 has its main section under this name
// followed by 0.
constexpr const char* kMain = "GARBAGEDUMP000000000230000091HG";

// The four mine counts that stand outside the main section: value, check.
const std::map<std::string, std::pair<std::string, std::string>> kOwnSections = {
    {"fremine", {"GARBAGEDUMP000000230000091HG", "GARBAGEDUMP0000000091HG"}},
    {"poimine", {"GARBAGEDUMP000000230000091HG", "GARBAGEDUMP00230000091HG"}},
    {"blamine", {"GARBAGEDUMP0091HG", "GARBAGEDUMP000030000091HG"}},
    {"firmine", {"GARBAGEDUMP00091HG", "GARBAGEDUMP0000000230000091HG"}},
};

double held(battle::object_sol_idle& s, const std::string& field) {
  if (field == "x") return s.x;
  if (field == "y") return s.y;
  if (field == "image_speed") return s.image_speed;
  if (field == "image_angle") return s.image_angle;
  if (field == "direction") return s.direction();
  // An unknown name gives NAN, which equals nothing, so the comparison fails instead of passing on
  // a default.
  return battle::field_or(s, field, NAN);
}

TEST(SoldierKeys, EveryFieldStandsUnderItsKeyAndEachGuardedOneWithItsCheckCopy) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  // A fresh level already has a soldier; one more makes the order of the indexes matter.
  w->create<battle::object_sol_idle>(700, 820);
  const std::vector<battle::object_sol_idle*> squad = w->all<battle::object_sol_idle>();
  for (size_t i = 0; i < squad.size(); ++i) {
    battle::object_sol_idle& s = *squad[i];
    s.image_speed = 0.25 * static_cast<double>(i + 1);
    s.image_angle = 12.5 + static_cast<double>(i);
    s.set_direction(99.75 + static_cast<double>(i));
    // Each soldier gets a range of its own. The 61 fields set by name rise in steps of 1.25, 76.25
    // in all, so the first soldier holds 4.75 to 79.75 and the second starts at 104.75. A value
    // saved under another field's key or another soldier's index therefore shows.
    double v = 3.5 + 100.0 * static_cast<double>(i);
    for (const SoldierKey& k : kSoldierKeys) {
      const std::string f = k.field;
      // The marker is no field, the position stays as created, and the other three were set above;
      // none of them uses up a step of v.
      if (f == "marker" || f == "x" || f == "y" || f == "image_speed" || f == "image_angle" ||
          f == "direction") {
        continue;
      }
      // The step is taken before the value is stored: for the first soldier Individual_ID gets
      // 4.75, solnum 6 and cash 7.25.
      ASSERT_TRUE(battle::set_field_named(s, f, v += 1.25)) << "no field " << f;
    }
  }
  save::scr_save(*w);
  std::map<std::string, std::map<std::string, std::string>> file;
  for (const IniLine& l : ini_lines(*bytes_of(folder.save_file()))) {
    file[l.section][l.key] = l.value;
  }

  // The last soldier is written first, into index 0.
  for (size_t i = 0; i < squad.size(); ++i) {
    battle::object_sol_idle& s = *squad[i];
    // With four soldiers, the first in the squad is looked up under index 3 and the last under 0.
    const std::string index = std::to_string(squad.size() - 1 - i);
    std::map<std::string, std::set<std::string>> keys_of;  // section: keys
    for (const SoldierKey& k : kSoldierKeys) {
      std::string value_section = kMain, check_section = kMain;
      if (const auto own = kOwnSections.find(k.field); own != kOwnSections.end()) {
        value_section = own->second.first, check_section = own->second.second;
      }
      value_section += index, check_section += index;
      keys_of[value_section].insert(k.key);
      // Looking up an absent section creates an empty one, so the count is 0 and the test stops
      // here, before std::stod could throw on an empty string.
      ASSERT_TRUE(file[value_section].count(k.key)) << value_section << " lacks " << k.field;
      // Only the marker's presence matters; its value is not read as a number.
      if (std::string(k.field) == "marker") continue;
      const double value = std::stod(file[value_section][k.key]);
      EXPECT_DOUBLE_EQ(value, held(s, k.field)) << k.field << " of soldier " << i;
      if (!k.check_key) continue;
      keys_of[check_section].insert(k.check_key);
      ASSERT_TRUE(file[check_section].count(k.check_key)) << k.field << "'s check copy";
      // The expected copy comes from the value in the file, as a loader would see it. Cash of 7.25
      // gives 7.25 * 3.1 - 268 = -245.525; the tolerance allows for rounding in the product and
      // its text.
      EXPECT_NEAR(std::stod(file[check_section][k.check_key]), value * k.factor - k.addend, 1e-6)
          << k.field << "'s check copy: " << k.factor << " and " << k.addend;
    }
    // One main section, three for the mine values, since fremine and poimine share theirs, and
    // four for their check copies.
    EXPECT_EQ(keys_of.size(), 8u) << "eight sections a soldier";
    for (const auto& [section, keys] : keys_of) {
      std::set<std::string> written;
      for (const auto& [key, value] : file[section]) written.insert(key);
      // Whole sets are compared, so a leftover or misspelled key in a section fails too.
      EXPECT_EQ(written, keys) << section;
    }
  }
}

}  // namespace
