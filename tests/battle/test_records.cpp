// The records others build on: the soldier's fields and defaults with his
// slot-number rule, the zombie's and the citizen's creation values.

#include <map>
#include <string>
#include <vector>

#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "level_harness.h"

namespace {

using battle::o_changesol;
using battle::object_sol_idle;
using level_test::Level;

// Collects numeric fields by name, in visiting order.
class Collect : public eng::FieldVisitor {
 public:
  // A vector keeps the visiting order and any repeated names, so the tests can check order and
  // exact number of fields; map() is for lookups by name.
  std::vector<std::pair<std::string, double>> values;
  void field(std::string_view n, double& v) override { values.emplace_back(n, v); }
  void field(std::string_view n, int& v) override { values.emplace_back(n, v); }
  void field(std::string_view n, bool& v) override { values.emplace_back(n, v); }
  // Text is recorded as 0 so that the field still counts towards the total. Its content has to be
  // read from the instance itself.
  void field(std::string_view n, std::string&) override { values.emplace_back(n, 0); }
  void field(std::string_view n, eng::IdRef r) override {
    values.emplace_back(n, static_cast<double>(r.ref));
  }
  // Repeated names collapse into one entry, so field totals are taken from the vector and not from
  // this map.
  std::map<std::string, double> map() const { return {values.begin(), values.end()}; }
};

// Visits the record in three ways: the counts alone, the latches alone, then everything. The last
// total ties the three together.
TEST(SoldierRecord, CountsAndLatchesHaveTheirDefaultsInItemKindOrder) {
  Level level(false);
  object_sol_idle* s = level.w().create<object_sol_idle>(100, 100);
  Collect counts;
  s->visit_counts(counts);
  const std::vector<std::pair<std::string, double>> expected = {
      {"mine", 1},          {"minimine", 5},      {"tripwire", 0},     {"claymore", 0},
      {"mininuke", 0},      {"fremine", 0},       {"poimine", 0},      {"blamine", 0},
      {"firmine", 0},       {"woodspike", 0},     {"wirefence", 0},    {"barbedfence", 0},
      {"brick", 0},         {"wowall", 0},        {"cemwall", 0},      {"metgate", 0},
      {"metdoor", 0},       {"turrent", 0},       {"spiketurrent", 0}, {"arrowturrent", 0},
      {"homingturrent", 0}, {"minturr", 0},       {"lazturr", 0},      {"fireturr", 0},
      {"poiturr", 0},       {"smaturr", 0},       {"gas", 1},          {"c4", 0},
      {"time_c4", 0},       {"domi_c4", 0},       {"exp_shoot", 0},    {"sti_bomb", 0},
      {"firework", 0},      {"lav_bomb", 0},      {"dem_stick", 0},    {"dem_deton", 0},
      {"dem_wire", 0},      {"gunpow", 0},        {"droidbug", 0},     {"turr_bug", 0},
      {"med_bot", 0},       {"gua_bot", 0},       {"sawfan", 0},       {"recruitticket", 0},
      {"wrench", 1},        {"machineammo", 200}, {"shotgunammo", 10}, {"sniperammo", 20},
      {"handgunammo", 10},  {"grenade", 3},       {"healthitem", 1},
  };
  // Compares names, values and order in one go, so moving a count fails just as a wrong default
  // does.
  EXPECT_EQ(counts.values, expected);

  Collect latches;
  s->visit_latches(latches);
  // Fatal on failure, because front(), back() and index 5 below are undefined on a list that is
  // too short. There is one latch more than the 51 counts, and the list ends with the one for
  // cash.
  ASSERT_EQ(latches.values.size(), 52u);
  EXPECT_EQ(latches.values.front().first, "minemade");
  // Samples the order: index 5 is the sixth latch, matching fremine, the sixth count, although the
  // two names are spelled differently.
  EXPECT_EQ(latches.values[5].first, "m_freezeMade");
  EXPECT_EQ(latches.values.back().first, "cash_amountmade");
  for (const auto& [name, v] : latches.values) EXPECT_EQ(v, 0) << name;

  Collect all;
  s->fields(all);
  const auto f = all.map();
  // fields() must visit 13 fields of its own besides the 51 counts and 52 latches, 116 in all.
  // Adding a count means updating both this sum and the list above.
  EXPECT_EQ(all.values.size(), 13u + 51u + 52u);
  EXPECT_EQ(f.at("cash"), 100);
  EXPECT_EQ(f.at("life"), 100);
  EXPECT_EQ(f.at("selected"), 0);
  // Exactly one of the weapon flags starts set; the loop below checks that the others, and the two
  // movement flags, are clear.
  EXPECT_EQ(f.at("machgunselect"), 1);
  for (const char* flag : {"shotgunselect", "sniperselect", "handgunselect", "knifeselect",
                           "noweapselected", "movefront", "moveback"}) {
    EXPECT_EQ(f.at(flag), 0) << flag;
  }
  // The identity is random, so only its range can be checked: 100 to 199, the upper bound
  // excluded.
  EXPECT_GE(s->Individual_ID, 100);
  EXPECT_LT(s->Individual_ID, 200);
  EXPECT_EQ(s->image_angle, 90);
  EXPECT_EQ(s->image_speed, 0);
  EXPECT_EQ(s->sprite_name(), "sprite_sol_idle");
}

TEST(SoldierRecord, IdentityIsDrawnPerSoldier) {
  Level level(false);
  auto* a = level.w().create<object_sol_idle>(0, 0);
  auto* b = level.w().create<object_sol_idle>(0, 0);
  EXPECT_NE(a->Individual_ID, b->Individual_ID);
}

// Slot numbers: the first slot of the switch that has held no soldier and
// whose number no soldier has.
TEST(SoldierRecord, SlotNumberRule) {
  // One world serves the whole test and its soldiers stay in it, so each expected number depends
  // on those created before. Reordering or adding a creation changes the later results.
  Level level(false);
  eng::World& w = level.w();
  EXPECT_EQ(w.create<object_sol_idle>(0, 0)->solnum, 0) << "no switch: no number";

  // The soldier made before the switch keeps 0 and so occupies no number, which leaves 1 free for
  // the next one.
  o_changesol* sw = w.create<o_changesol>(0, 0);
  EXPECT_EQ(w.create<object_sol_idle>(0, 0)->solnum, 1) << "empty slots: number 1";

  // Soldiers 1 and 2 entered, no 3; soldier 2 gone: a recruit takes 3.
  sw->one = 111111;
  // A non-zero value marks a slot as having held a soldier. Slots 1 and 2 are now passed over,
  // although no soldier has number 2, and slot 3 is the first that is both unused and free.
  sw->two = 222222;
  EXPECT_EQ(w.create<object_sol_idle>(0, 0)->solnum, 3);

  // Every slot once held: the first number no soldier has (1 and 3 are had).
  for (int k = 0; k < o_changesol::kSlots; ++k) sw->slot(k) = 100 + k;
  // The soldiers so far have 0, 1 and 3. With no unused slot left, the rule falls back on free
  // numbers, and the gap at 2 is filled before 4.
  EXPECT_EQ(w.create<object_sol_idle>(0, 0)->solnum, 2);
  // Numbers 1 to 3 are taken, so with ten slots these seven creations use up 4 to 10.
  for (int n = 4; n <= o_changesol::kSlots; ++n) w.create<object_sol_idle>(0, 0);
  // Running out of numbers gives 0, the same result as having no switch.
  EXPECT_EQ(w.create<object_sol_idle>(0, 0)->solnum, 0) << "ten soldiers have all ten";
}

// Numeric fields are looked up by their visited names, so renaming one fails here: at() throws on
// a name that was not visited.
TEST(ZombieRecord, CreationValues) {
  Level level(false);
  auto* z = level.w().create<battle::o_z01_idle>(50, 60);
  Collect c;
  z->fields(c);
  const auto f = c.map();
  EXPECT_EQ(f.at("zomb01health"), 15);
  // Read from the instance, because the collector stores 0 for any text field.
  EXPECT_EQ(z->state, "RunToSOLDIER");
  EXPECT_EQ(f.at("normal"), 1);
  EXPECT_EQ(f.at("act"), 3);
  for (const char* zero :
       {"Frozen", "poisioned", "on_Fire", "shot", "homtarg", "dead", "fallaction", "attshooter",
        "attsol", "btsol", "attturr", "attfe", "attnpc", "gogoal"}) {
    EXPECT_EQ(f.at(zero), 0) << zero;
  }
  // Exact comparison works because the same literal is expected, not the result of a calculation.
  EXPECT_EQ(z->image_speed, 0.3);
  EXPECT_EQ(z->image_index, 0);
  // The state already says running, but creation alone gives no speed.
  EXPECT_EQ(z->speed(), 0);
  EXPECT_EQ(z->depth, -19);
}

TEST(CitizenRecord, CreationValues) {
  Level level(false);
  auto* m = level.w().create<battle::o_man_idle>(50, 60);
  // The citizen's values are read directly from its members, without a visitor, so this test does
  // not cover which names it exposes.
  EXPECT_EQ(m->life, 100);
  EXPECT_EQ(m->recruit, 0);
  EXPECT_EQ(m->image_angle, 90);
  EXPECT_EQ(m->image_speed, 0);
}

}  // namespace
