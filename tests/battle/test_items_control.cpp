// The item rules table: every value under its rules name, and the seeding of
// the random generator on each creation.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "battle/rules/items_control.h"
#include "engine/core/world.h"

namespace {

using battle::o_items_control;

// Reads an instance's rule-named number fields, as the scenario runner's dump does.
class NumberFields : public eng::FieldVisitor {
 public:
  // Keyed by name, so the checks do not depend on the order in which the table visits its fields.
  // A name visited twice would leave one entry and lower the size that the table test compares at
  // its end.
  std::map<std::string, double> values;
  // Ints and bools widen to double here and below, so one map serves every numeric type and a true
  // bool reads as 1.
  void field(std::string_view name, double& v) override { values[std::string(name)] = v; }
  void field(std::string_view name, int& v) override { values[std::string(name)] = v; }
  void field(std::string_view name, bool& v) override { values[std::string(name)] = v; }
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}
};

// Builds a world and enters the first level. The data directory and the seed must be set before
// start(), because entering the room creates the level's own rules table, and that creation
// reseeds the generator from the fixed seed. The caller owns the world and must keep its directory
// until the world is gone.
std::unique_ptr<eng::World> level_world(const std::filesystem::path& dir, std::uint64_t seed) {
  std::filesystem::create_directories(dir);
  auto w = game::make_world();
  w->set_data_dir(eng::DataDir(dir));
  w->random().set_fixed_seed(seed);
  w->start(eng::Rooms::find("rm_level01"));
  return w;
}

// Gives each test a scratch path of its own. The directory itself is made later by the test or by
// level_world, which also creates missing parents such as dir_ for dir_ / "a".
class ItemsControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart and the test name keeps tests within one run apart.
    // The name can be asked for here because SetUp already runs inside the current test.
    dir_ = std::filesystem::temp_directory_path() /
           ("items_control_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left; a path that does not exist is
    // no error.
    std::filesystem::remove_all(dir_);
  }
  // The worlds are locals of the test bodies, so they are already destroyed when this deletes
  // their directories.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// The value is a double so that whole costs such as 20 and fractions such as 0.05 share one
// column.
struct Rule {
  const char* name;
  double value;
};

// Copied from the rules, one row each: a typo in any figure or name fails here.
const std::vector<Rule> kRules = {
    {"mine_cost", 20},
    {"minimine_cost", 10},
    {"tripwire_cost", 30},
    {"claymore_cost", 30},
    {"mininuke_cost", 1000},
    {"freezemine_cost", 50},
    {"poisionmine_cost", 40},
    {"blademine_cost", 50},
    {"firemine_cost", 60},
    {"woodspike_cost", 100},
    {"wirefence_cost", 100},
    {"barbedfence_cost", 150},
    {"brickcost", 150},
    {"wwallcost", 20},
    {"cwallcost", 2000},
    {"mgatecost", 4000},
    {"mdoorcost", 2000},
    {"turrent_cost", 2000},
    {"spiketurrent_cost", 1500},
    {"arrowturrent_cost", 1000},
    {"homingturrent_cost", 3000},
    {"miniTurret_Cost", 100},
    {"lazerTurret_Cost", 200},
    {"fireTurret_Cost", 1000},
    {"poisionTurret_Cost", 400},
    {"smartTurret_Cost", 1000},
    {"gas_cost", 50},
    {"c4_cost", 30},
    {"timerC4_cost", 30},
    {"dominoC4_cost", 20},
    {"expl_Shooter_cost", 500},
    {"stickybomb_cost", 30},
    {"firework_cost", 10},
    {"lavabomb_cost", 30},
    {"demoStick_cost", 10},
    {"demoDetonator_cost", 50},
    {"demoWire_cost", 10},
    {"gunpowder_cost", 10},
    {"droidbug_cost", 50},
    {"turretbot_cost", 200},
    {"medicbot_cost", 1000},
    {"guardbot_cost", 1000},
    {"sawfan_cost", 200},
    {"solrecruit_cost", 2000},
    {"wrench_cost", 20},
    {"machammo_cost", 20},
    {"shotammo_cost", 30},
    {"snipammo_cost", 50},
    {"handammo_cost", 10},
    {"grenade_cost", 50},
    {"healitem_cost", 500},
    {"dam_assbull", 3},
    {"dam_shotbull", 5},
    {"dam_handbull", 5},
    {"dam_knifebull", 3},
    {"dam_turrbull", 3},
    {"dam_spearbull", 5},
    {"dam_arrbull", 3},
    {"dam_z_ws", 0.3},
    {"dam_z_bf", 0.8},
    {"dam_wifence", 0.2},
    {"dam_barbfe", 0.5},
    {"dam_woodsp", 0.7},
    {"dam_brick", 0.5},
    {"dam_wwall", 5},
    {"dam_cwall", 0.05},
    {"dam_mgate", 0.05},
    {"dam_mdoor", 0.05},
    {"turretStartAmount", 200},
    {"spearTurrStartAmount", 200},
    {"arrowTurrStartAmount", 200},
    {"homingTurrStartAmount", 100},
    {"miniTurr_StartAmount", 6},
    {"lazerTurr_StartAmount", 9},
    {"fireTurr_StartAmount", 100},
    {"poisionTurr_StartAmount", 10},
    {"smartTurr_StartAmount", 50},
};

// Checks in both directions: the loop proves that each row is a field of the table, and the size
// comparison proves that the table has no field without a row. A new rule value therefore needs a
// new row in kRules.
TEST_F(ItemsControlTest, LevelHoldsOneTableWithEveryValueUnderItsName) {
  auto w = level_world(dir_, 1);
  // Fatal on failure, because the next line dereferences the first table found.
  ASSERT_EQ(w->count<o_items_control>(), 1);
  o_items_control& table = *w->first<o_items_control>();
  EXPECT_TRUE(table.visible) << "it draws the snipers' aim lines";

  NumberFields f;
  table.fields(f);
  for (const Rule& r : kRules) {
    SCOPED_TRACE(r.name);
    // Tested before at(), which would throw on a missing name and hide the message.
    ASSERT_TRUE(f.values.count(r.name)) << "not among the table's fields";
    EXPECT_DOUBLE_EQ(f.values.at(r.name), r.value);
  }
  // Nothing beyond the rules' own values (the built-in state is not listed).
  EXPECT_EQ(f.values.size(), kRules.size());
}

// Takes n numbers and leaves the generator n calls further on, so the order of draws matters to
// whatever is compared afterwards.
std::vector<double> draw(eng::Random& r, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(r.real(0, 1));
  return out;
}

TEST_F(ItemsControlTest, EachCreationReseedsFromTheFixedSeed) {
  auto w = level_world(dir_ / "a", 42);
  // The level already holds a table. A second one is created so that the draws follow directly
  // after a reseed, whatever the level's start has drawn in between.
  w->create<o_items_control>(0, 0);
  const std::vector<double> first = draw(w->random(), 5);
  // With the five above, the generator is now 22 calls past the reseed. Unless the next creation
  // rewinds it, the following five could not match the first ones.
  draw(w->random(), 17);  // the game goes on using the generator
  w->create<o_items_control>(0, 0);
  EXPECT_EQ(draw(w->random(), 5), first);

  // Another run with the same seed replays the same numbers...
  auto same = level_world(dir_ / "b", 42);
  same->create<o_items_control>(0, 0);
  EXPECT_EQ(draw(same->random(), 5), first);
  // ...and another seed does not.
  auto other = level_world(dir_ / "c", 43);
  other->create<o_items_control>(0, 0);
  // The vectors are compared whole, so one differing number out of five is enough.
  EXPECT_NE(draw(other->random(), 5), first);
}

TEST_F(ItemsControlTest, EnteringTheLevelReseeds) {
  // Whatever was drawn before, the level's own table starts the sequence afresh.
  auto plain = level_world(dir_ / "a", 5);
  // Built by hand instead of with level_world, because the nine draws have to fall between setting
  // the seed and entering the room.
  auto used = game::make_world();
  std::filesystem::create_directories(dir_ / "b");
  used->set_data_dir(eng::DataDir(dir_ / "b"));
  used->random().set_fixed_seed(5);
  draw(used->random(), 9);
  used->start(eng::Rooms::find("rm_level01"));
  // Both worlds have been through the same start, so anything drawn after the table's creation
  // shifts both sequences alike. Each side has its own generator, so it does not matter which draw
  // is evaluated first.
  EXPECT_EQ(draw(used->random(), 5), draw(plain->random(), 5));
}

}  // namespace
