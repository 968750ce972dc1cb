// One placement of every placeable kind, from the cell to PLACE or CANCEL:
// the ghost before the select ring, its red tint and the missing buttons over
// an obstacle, the commit and its cost, and the end of the selection.

#include <cmath>
#include <map>

#include "engine/core/geometry.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// How far before the ring each kind's ghost stands, along the ring's facing
// (the metal door 15 degrees off it).
const std::map<std::string, double> kRingOffset = {
    {"TripWire", 40},    {"WireFence", 45},    {"Bricks", 45},    {"WoodWall", 45},
    {"CementWall", 45},  {"DroidBug", 45},     {"TurretBot", 45}, {"MedicBot", 45},
    {"GuardBot", 45},    {"SawFan", 45},       {"Wrench", 45},    {"AssaultAmmo", 45},
    {"ShotAmmo", 45},    {"SniperAmmo", 45},   {"HandAmmo", 45},  {"Health", 45},
    {"MiniMine", 47},    {"Claymore", 47},     {"Gas", 47},       {"Cash", 48},
    {"BarbedFence", 52}, {"MiniNuke", 55},     {"Turret", 55},    {"SpearTurret", 55},
    {"ArrowTurret", 55}, {"HomingTurret", 55}, {"WoodSpike", 57}, {"RecruitTicket", 60},
    {"MetalGate", 120},  {"MetalDoor", 130},
};
double ring_offset(const std::string& kind) {
  const auto it = kRingOffset.find(kind);
  return it == kRingOffset.end() ? 50 : it->second;
}
// Ghosts that never turn red: they have no tint check.
bool never_red(const std::string& kind) {
  for (const char* k :
       {"MiniTurret", "LazerTurret", "FireTurret", "PoisionTurret", "SmartTurret", "DemoWire"}) {
    if (kind == k) return true;
  }
  return false;
}

constexpr eng::Colour kRed = 255;

class EveryKind : public Inventory, public ::testing::WithParamInterface<const char*> {
 protected:
  const ItemKind& kind() { return *inventory::find_kind(GetParam()); }

  void SetUp() override {
    Inventory::SetUp();
    if (!placeable_registered(kind())) GTEST_SKIP() << kind().placed_object << " not in the game";
    // Soldier 1 where the new game puts him, facing up into open ground, with
    // two units of the kind.
    kind().count_of(*selected()) = 2 * kind().unit;
    choose(kind().name);
    ASSERT_TRUE(lit(kind()));
    // Made where the soldier stands, the ghost is judged free from the frame
    // after it first stood before the ring.
    step();
  }

  eng::Instance* ghost() {
    auto g = ghosts(kind());
    return g.size() == 1 ? g.front() : nullptr;
  }
};

TEST_P(EveryKind, TheGhostStandsBeforeTheRingAndPlaceCommitsItOnceForOneUnit) {
  eng::Instance* g = ghost();
  ASSERT_NE(g, nullptr);
  const std::string name = kind().name;
  const double angle = ring()->image_angle + (name == "MetalDoor" ? 15 : 0);
  EXPECT_NEAR(g->x, ring()->x + eng::lengthdir_x(ring_offset(name), angle), 0.01);
  EXPECT_NEAR(g->y, ring()->y + eng::lengthdir_y(ring_offset(name), angle), 0.01);
  EXPECT_TRUE(place_shown());
  EXPECT_TRUE(cancel_shown());

  // Held on PLACE: committed one frame after the press, once.
  down(0, kPlaceX, kPlaceY);
  step();
  EXPECT_EQ(kind().count_of(*selected()), 2 * kind().unit);
  step();
  EXPECT_TRUE(ghosts(kind()).empty());
  EXPECT_EQ(kind().count_of(*selected()), kind().unit);
  EXPECT_FALSE(lit(kind()));
  EXPECT_EQ(kind().latch_of(*selected()), 0);
  step(4);
  EXPECT_EQ(itemselected(), 1);
  step();
  // Five frames after the commit the selection ends and the buttons go.
  EXPECT_EQ(itemselected(), 0);
  EXPECT_FALSE(place_shown());
  EXPECT_FALSE(cancel_shown());
  step(10);
  up(0);
  step();
  EXPECT_EQ(kind().count_of(*selected()), kind().unit);
  EXPECT_TRUE(ghosts(kind()).empty());
}

TEST_P(EveryKind, OverAnObstacleTheGhostTurnsRedAndLosesPlaceUntilItStandsFree) {
  eng::Instance* g = ghost();
  ASSERT_NE(g, nullptr);
  // A soldier stands in the way: every ghost's obstacles include soldiers.
  eng::Instance* blocker = w().create<battle::object_sol_idle>(g->x, g->y);
  step(3);
  EXPECT_FALSE(place_shown());
  EXPECT_FALSE(cancel_shown());
  EXPECT_EQ(g->image_blend, never_red(kind().name) ? eng::c_white : kRed);
  blocker->destroy();
  step(3);
  EXPECT_TRUE(place_shown());
  EXPECT_EQ(g->image_blend, eng::c_white);
}

TEST_P(EveryKind, CancelDropsTheGhostAndLeavesTheCount) {
  ASSERT_NE(ghost(), nullptr);
  press(kCancelX, kCancelY);
  step(5);
  EXPECT_EQ(itemselected(), 0);
  step();
  EXPECT_TRUE(objects(kind()).empty());
  EXPECT_EQ(kind().count_of(*selected()), 2 * kind().unit);
  EXPECT_EQ(kind().latch_of(*selected()), 0);
  EXPECT_FALSE(cancel_shown());
}

TEST_P(EveryKind, OneGhostAtATimeWhileTheLatchIsSet) {
  ASSERT_NE(ghost(), nullptr);
  EXPECT_EQ(kind().latch_of(*selected()), 1);
  selected()->alarm[4] = 1;
  step(2);
  EXPECT_EQ(ghosts(kind()).size(), 1u);
}

std::vector<const char*> placeable_kinds() {
  std::vector<const char*> out;
  for (const ItemKind& k : inventory::item_kinds()) {
    if (!k.thrown) out.push_back(k.name);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Inventory, EveryKind, ::testing::ValuesIn(placeable_kinds()),
                         [](const auto& case_info) { return std::string(case_info.param); });

}  // namespace
}  // namespace inventory_test
