// The save sections of the mines, fences and walls, the metal gate and door
// with their wings and leaf, and the dropped supplies: a colony with every
// one of these kinds saved and entered again comes back field for field,
// each kind in reverse order; wings and leaf find their own gate and door.
// None of these sections has a check copy, so an edited value loads as
// written.

#include <map>

#include "battle/rules/named_kinds.h"
#include "items/gates/gates.h"
#include "save/colony.h"

namespace mines_test {
namespace {

using save_test::Folder;
using save_test::Record;

// Fills a level with items of 26 kinds, saves it, and checks what a fresh level loads from the
// same folder. populate writes the test values, record turns an instance into named numbers, and
// records gathers these per kind in list order, so whole colonies compare with ==. saved_colony
// takes its records before saving, and loaded enters a new world on the same folder, so the Folder
// has to outlive both. Two tests compare or inspect the loaded world; the other two read the save
// as text, one for its keys, the other to edit one line at a time.
const std::vector<std::string> kMines = {
    "object_item_mine",        "object_item_minimine",  "object_item_tripwire",
    "object_item_claymore",    "object_item_mininuke",  "object_item_freezemine",
    "object_item_poisionmine", "object_item_blademine", "object_item_firemine"};
// A kind added here gets a life in populate and has it compared in record, so it needs a life
// field and also an entry in kInstallFlag, without which make throws.
const std::vector<std::string> kBarriers = {"object_item_woodspike",   "object_item_wirefence",
                                            "object_item_barbedfence", "o_it_brick",
                                            "o_it_woodwall",           "o_it_cemwall"};
const std::vector<std::string> kSupplies = {"o_it_wrench",  "o_it_assamo",  "o_it_shotamo",
                                            "o_it_snipamo", "o_it_handamo", "o_healthitem",
                                            "o_it_cash"};

// The install flag under each kind's own name.
const std::map<std::string, std::string> kInstallFlag = {
    {"object_item_mine", "deductmine"},
    {"object_item_minimine", "deductminimine"},
    {"object_item_tripwire", "deducttripwire"},
    {"object_item_claymore", "deductclaymore"},
    {"object_item_mininuke", "deductmininuke"},
    {"object_item_freezemine", "deductfreezemine"},
    {"object_item_poisionmine", "deductpoisionmine"},
    {"object_item_blademine", "deductblademine"},
    {"object_item_firemine", "deductfiremine"},
    {"object_item_woodspike", "deductwoodspike"},
    {"object_item_wirefence", "deductwirefence"},
    {"object_item_barbedfence", "deductbarbfence"},
    {"o_it_brick", "deductwirefence"},
    {"o_it_woodwall", "deduct_wwall"},
    {"o_it_cemwall", "deduct_cemwall"},
    {"o_it_metgate", "deduct_metgate"},
    {"o_it_metdoor", "deduct_metdoor"},
    {"o_it_wrench", "deductwrench"},
    {"o_it_assamo", "deductassammo"},
    {"o_it_shotamo", "deductshotammo"},
    {"o_it_snipamo", "deductsnipammo"},
    {"o_it_handamo", "deducthandammo"},
    {"o_healthitem", "deducthealth"},
    {"o_it_cash", "deductcash"}};

// A field the instance lacks reads as -999, a number populate never writes, so one missing on just
// one side shows up as a difference.
double f(eng::Instance& in, const std::string& name) { return battle::field_or(in, name, -999); }

// What the save keeps of an instance of the kind.
Record record(const std::string& kind, eng::Instance& in) {
  Record r = {{"x", in.x}, {"y", in.y}, {"angle", in.image_angle}, {"direction", in.direction()}};
  const auto add = [&](const char* name) { r.emplace_back(name, f(in, name)); };
  // Wings and the leaf have no flag entry; count has to come first because at() throws on a
  // missing key.
  if (kInstallFlag.count(kind)) r.emplace_back("install", f(in, kInstallFlag.at(kind)));
  if (kind != "o_it_metgatepart" && kind != "o_it_metdoorpart") add("placed");
  if (kind == "o_it_metgatepart") {
    for (const char* n : {"life", "state", "left", "right"}) add(n);
    r.emplace_back("xscale", in.image_xscale);
    r.emplace_back("yscale", in.image_yscale);
  }
  if (kind == "o_it_metdoorpart") {
    add("life");
    add("state");
  }
  if (kind == "o_it_metgate") {
    for (const char* n : {"state", "lockright", "lockleft", "life"}) add(n);
    r.emplace_back("depth", in.depth);
  }
  // The door's state is not part of the record; the test for wings and leaf checks it after
  // loading instead.
  if (kind == "o_it_metdoor") {
    add("life");
    r.emplace_back("depth", in.depth);
  }
  const bool mine_or_supply =
      std::find(kMines.begin(), kMines.end(), kind) != kMines.end() ||
      std::find(kSupplies.begin(), kSupplies.end(), kind) != kSupplies.end();
  // Frames are compared for barriers, gate, door, wings and leaf, but not for mines and supplies.
  if (!mine_or_supply) r.emplace_back("frame", in.image_index);
  if (std::find(kBarriers.begin(), kBarriers.end(), kind) != kBarriers.end()) add("life");
  return r;
}

std::vector<std::string> all_kinds() {
  std::vector<std::string> k = kMines;
  k.insert(k.end(), kBarriers.begin(), kBarriers.end());
  for (const char* g : {"o_it_metgate", "o_it_metgatepart", "o_it_metdoor", "o_it_metdoorpart"})
    k.push_back(g);
  k.insert(k.end(), kSupplies.begin(), kSupplies.end());
  return k;
}

using Records = std::map<std::string, std::vector<Record>>;

Records records(eng::World& w) {
  Records out;
  for (const std::string& kind : all_kinds()) {
    // out[kind] comes into being with the first instance found, so a kind with none has no entry
    // at all; the size check of 26 relies on this.
    for (eng::Instance* in : battle::all_named(w, kind)) out[kind].push_back(record(kind, *in));
  }
  return out;
}

// Works on a copy, so the caller's records keep their order; instances are reversed within their
// kind only.
Records reversed(Records r) {
  for (auto& [kind, list] : r) std::reverse(list.begin(), list.end());
  return r;
}

// Returns void because ASSERT_TRUE requires it; a failure ends just this helper, and the caller
// goes on to its next field.
void set(eng::Instance& in, const std::string& name, double v) {
  ASSERT_TRUE(battle::set_field_named(in, name, v)) << in.kind_name() << "." << name;
}

// Only for kinds listed in kInstallFlag, since at() throws for others; populate therefore creates
// the wings and the leaf directly.
eng::Instance* make(eng::World& w, const std::string& kind, double x, double y, int serial) {
  eng::Instance* in = w.create(eng::Kinds::find(kind), x, y);
  in->image_angle = 7.5 * serial;
  in->set_direction(200.25 + serial);
  set(*in, "placed", 1);
  set(*in, kInstallFlag.at(kind), 1);
  return in;
}

// Every kind of this family somewhere in the colony, each field its own
// value: two of every mine, barrier and supply (eleven mines of the first
// kind, for two-digit indexes), two gates, one open and one closing, and a
// door standing open.
void populate(eng::World& w) {
  // Runs on through all three lists, so positions and angles differ between kinds as well: mines
  // take 0 to 26, barriers 27 to 38, supplies 39 to 52.
  int serial = 0;
  for (const std::string& kind : kMines) {
    const int n = kind == "object_item_mine" ? 11 : 2;
    for (int k = 0; k < n; ++k, ++serial) make(w, kind, 300 + 37 * serial, 300 + 11 * k, serial);
  }
  for (const std::string& kind : kBarriers) {
    for (int k = 0; k < 2; ++k, ++serial) {
      eng::Instance* b = make(w, kind, 400 + 31 * serial, 1500, serial);
      set(*b, "life", 97.5 - 10 * k);
      // The two of a pair get frames 1 and 2, with lives 97.5 and 87.5.
      b->image_index = k + 1;
    }
  }
  for (const std::string& kind : kSupplies) {
    for (int k = 0; k < 2; ++k, ++serial) make(w, kind, 2000 + 29 * serial, 1300 + 3 * k, serial);
  }
  for (int k = 0; k < 2; ++k) {
    // Serial 0 leaves both gates at angle 0. They stand at x 900 and 1300 on the same y, so x
    // alone tells which gate a wing belongs to.
    auto* g = static_cast<items::o_it_metgate*>(make(w, "o_it_metgate", 900 + 400 * k, 1900, 0));
    g->image_index = 1;
    g->depth = 0;
    g->state = k == 0 ? 1 : 3;
    g->lockright = 0;
    g->lockleft = k;
    g->life = 90.5 - k;
    for (const bool right : {true, false}) {
      const double a = right ? -90 : 90;
      auto* wing = static_cast<items::o_it_metgatepart*>(
          w.create(eng::Kinds::find("o_it_metgatepart"), g->x, g->y + (right ? 80 : -80)));
      // The first gate's wings stand at -90 and 90, the second's halfway at -45 and 45.
      wing->image_angle = k == 0 ? a : a / 2;
      wing->set_direction(3.25 + k);
      wing->right = right ? 1 : 0;
      wing->left = right ? 0 : 1;
      wing->image_yscale = right ? -1 : 1;
      // Right and left differ by one: 81.5 and 80.5 at the first gate, 82.5 and 81.5 at the
      // second.
      wing->life = 80.5 + k + (right ? 1 : 0);
      wing->image_index = 2;
    }
  }
  auto* door = static_cast<items::o_it_metdoor*>(make(w, "o_it_metdoor", 1800, 1900, 3));
  door->image_index = 1;
  door->depth = 0;
  door->life = 66.5;
  auto* leaf = w.create<items::o_it_metdoorpart>(door->x, door->y);
  // Serial 3 gives the door an angle of 22.5, so the leaf stands at 112.5, a quarter turn off; the
  // door's own state is not set here.
  leaf->image_angle = door->image_angle + 90;
  leaf->set_direction(door->direction());
  leaf->life = 66.5;
  leaf->image_index = 3;
}

std::unique_ptr<eng::World> saved_colony(const Folder& folder, Records& before) {
  auto w = save_test::enter_level(folder.dir());
  // This frame runs before populate and none follows until the save, so no step can alter the
  // fields between writing, recording and saving them.
  w->run_frame();
  populate(*w);
  before = records(*w);
  save::scr_save(*w);
  return w;
}

std::unique_ptr<eng::World> loaded(const Folder& folder) {
  auto w = save_test::enter_level(folder.dir());
  save::scr_load(*w);
  return w;
}

TEST(GroundSections, EveryKindComesBackFieldForFieldInReverseOrder) {
  Folder folder;
  Records before;
  // The returned world is dropped at once, so only the folder and the copied records carry over to
  // the load.
  saved_colony(folder, before);
  // Nine mines, six barriers, four gate and door kinds and seven supplies.
  ASSERT_EQ(before.size(), 26u);
  auto second = loaded(folder);
  ASSERT_FALSE(second->ended());
  EXPECT_EQ(records(*second), reversed(before));
  // This save writes the reversed order and its load reverses it again: A, B, C became C, B, A and
  // is now A, B, C.
  save::scr_save(*second);
  EXPECT_EQ(records(*loaded(folder)), before) << "two cycles give the first order back";
}

TEST(GroundSections, WingsAndLeafFindTheirOwnGateAndDoorAndTheOpenDoorComesBackOpen) {
  Folder folder;
  Records before;
  saved_colony(folder, before);
  auto w = loaded(folder);
  for (auto* wing : w->all<items::o_it_metgatepart>()) {
    ASSERT_NE(wing->gate(), nullptr);
    EXPECT_EQ(wing->gate()->x, wing->x);
  }
  auto* leaf = w->first<items::o_it_metdoorpart>();
  ASSERT_NE(leaf->door(), nullptr);
  EXPECT_EQ(leaf->door()->state, 2) << "its leaf stands open";
  EXPECT_EQ(leaf->door()->open_option_frame(), 1) << "so OPEN offers to close it";
}

TEST(GroundSections, KeysStandUnderTheirPrefixesWithoutCheckCopies) {
  Folder folder;
  Records before;
  saved_colony(folder, before);
  const std::string text = *save_test::bytes_of(folder.save_file());
  std::map<std::string, std::map<std::string, std::string>> ini;
  for (const auto& l : save_test::ini_lines(text)) ini[l.section][l.key] = l.value;
  // A section name is the kind's prefix followed by an index from 0, so the eleventh mine ends in
  // 10 and the four wings below end at 3.
  EXPECT_TRUE(ini["1000001002020202021111010"].count("888393932")) << "the mine's eleventh";
  EXPECT_TRUE(ini["22223330"].count("22888ghghg")) << "the brick's flag under its own key";
  EXPECT_TRUE(ini["323344444450"].count("KKKDDD5"));
  EXPECT_TRUE(ini["9800000080"].count("5555"));
  EXPECT_TRUE(ini["0043099444443"].count("964443")) << "four wings";
  // Asks the outer map itself, because ini[...] would create the section whose absence is being
  // checked.
  EXPECT_FALSE(ini.count("0043099444444"));
  EXPECT_TRUE(ini["547454440"].count("877778999"));
  EXPECT_EQ(ini["547454440"].size(), 10u) << "a door keeps no state";
  EXPECT_TRUE(ini["2123138799990"].count("76547777"));
  EXPECT_TRUE(ini["654848548548555656541"].count("523626266234877"));
}

// Every value of these sections, edited alone, loads as written: nothing of
// them is compared with a check copy.
TEST(GroundSections, AnEditedValueLoadsAsWrittenWithoutError63) {
  Folder folder;
  Records before;
  saved_colony(folder, before);
  const std::string text = *save_test::bytes_of(folder.save_file());
  const std::vector<std::string> prefixes = {"10000010020202020211110",
                                             "2222333",
                                             "980000008",
                                             "004309944444",
                                             "212313879999",
                                             "432411218888"};
  int edited = 0;
  for (const auto& l : save_test::ini_lines(text)) {
    bool ours = false;
    // Adding 0 picks the first instance of each prefix, which keeps down the number of levels
    // loaded.
    for (const std::string& p : prefixes) ours = ours || l.section == p + "0";
    if (!ours) continue;
    // Each edit starts from the untouched text, so the file differs from the saved one in a single
    // line and a failure names its key.
    save_test::write_bytes(folder.save_file(), save_test::with_line(text, l.line, l.key + "=1"));
    auto w = loaded(folder);
    EXPECT_FALSE(w->ended()) << l.section << " " << l.key;
    EXPECT_EQ(save_test::messages_saying(*w, "Error 63"), 0) << l.section << " " << l.key;
    ++edited;
  }
  // Without this the test would pass even if no section matched and the loop checked nothing.
  EXPECT_GT(edited, 40);
}

}  // namespace
}  // namespace mines_test
