// Kind by kind: which options a touched item is offered, and what a press of
// each does to the selected soldier's count of the kind, his cash and
// wrenches, the item's life and the item itself, and which message shows.

#include <cmath>

#include "engine/core/geometry.h"
#include "options_fixture.h"

namespace options_test {
namespace {

struct Row {
  const char* kind;
  std::vector<std::pair<const char*, double>> fields;
  const char* offered;
  const char* press;  // TAKE, REPAIR, DESTROY or nothing
  double count = 0;   // the kind's count afterwards, from 0
  double cash = 0;    // cash gained
  bool item_left = false;
  int message = 0;    // 0: none
  double wrench = 0;  // wrenches held before; afterwards expect `wrench_after`
  double wrench_after = 0;
  double life_after = -1;  // -1: not checked
};

const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {"Mine", {}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"Mine", {}, "TAKE DESTROY", "DESTROY", 0, 10, false, 12},
      {"FireMine", {}, "TAKE DESTROY", "DESTROY", 0, 30, false, 12},
      {"WoodSpike", {{"life", 100}}, "TAKE REPAIR DESTROY", "TAKE", 1, 0, false, 8},
      {"CementWall", {{"life", 99.5}}, "TAKE REPAIR DESTROY", "TAKE", 0, 0, true, 5},
      {"CementWall", {{"life", 51}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 9, 1, 0, 100},
      // REPAIR mends over 50 and under 100: just inside both ends.
      {"CementWall", {{"life", 50.5}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 9, 1, 0, 100},
      {"CementWall", {{"life", 99.5}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 9, 1, 0, 100},
      {"CementWall", {{"life", 50}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 6, 1, 1, 50},
      {"CementWall", {{"life", 50}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 0, 0, 0, 50},
      {"CementWall", {{"life", 80}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 20, 0, 0, 80},
      {"CementWall", {{"life", 100}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 0, 1, 1, 100},
      {"CementWall", {{"life", 50}}, "TAKE REPAIR DESTROY", "DESTROY", 0, 0, false, 7},
      {"CementWall", {{"life", 50.5}}, "TAKE REPAIR DESTROY", "DESTROY", 0, 1000, false, 12},
      // The wood wall mends like the other wooden and stone barriers.
      {"WoodWall", {{"life", 80}}, "TAKE REPAIR DESTROY", "REPAIR", 0, 0, true, 9, 2, 1, 100},
      {"MetalGate", {{"life", 100}}, "TAKE REPAIR DESTROY OPEN", "TAKE", 1, 0, false, 8},
      {"MetalGate", {{"life", 99.975}}, "TAKE REPAIR DESTROY OPEN", "TAKE", 0, 0, true, 5},
      {"MetalGate", {{"life", 100}}, "TAKE REPAIR DESTROY OPEN", "REPAIR", 0, 0, true, 23, 1, 1},
      {"MetalGate", {{"life", 100}}, "TAKE REPAIR DESTROY OPEN", "DESTROY", 0, 0, false, 22},
      {"MetalDoor", {{"life", 100}}, "TAKE REPAIR DESTROY OPEN", "TAKE", 1, 0, false, 8},
      {"MetalDoor", {{"life", 60}}, "TAKE REPAIR DESTROY OPEN", "DESTROY", 0, 0, false, 22},
      {"Gas", {{"life", 4}}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"Gas", {{"life", 3}}, "", nullptr},
      {"TimerC4", {{"TimerStarted", 0}}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"C4", {{"C4_number", 1}}, "TAKE DESTROY", "DESTROY", 0, 15, false, 12},
      {"ExploShooter", {{"life", 10}}, "TAKE DESTROY", "DESTROY", 0, 250, false, 12},
      {"ExploShooter", {{"life", 9}}, "", nullptr},
      {"StickBomb", {}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"FireRocket", {}, "TAKE DESTROY", "DESTROY", 0, 5, false, 12},
      {"DemoStick", {}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"DemoDetonator", {{"life", 10}}, "TAKE DESTROY", "DESTROY", 0, 25, false, 12},
      {"DemoDetonator", {{"life", 9}}, "", nullptr},
      {"DemoWire", {}, "TAKE DESTROY", "TAKE", 1, 0, false, 8},
      {"Gunpowder", {}, "TAKE DESTROY", "DESTROY", 0, 5, false, 12},
      {"DroidBug", {}, "TAKE DESTROY", "DESTROY", 0, 25, false, 12},
      {"MiniTurret", {}, "", nullptr},
      {"SmartTurret", {{"SmartAmmo", 12}}, "", nullptr},
      // A dry fixed turret can still be cleared away, for nothing.
      {"LazerTurret", {{"LazTurrAmmo", 0}}, "DESTROY", "DESTROY", 0, 0, false, 7},
      {"SawFan", {}, "", nullptr},
      {"Wrench", {}, "TAKE DESTROY", "TAKE", 1, 0, false, 8, 0, 1},
      {"AssaultAmmo", {}, "TAKE DESTROY", "TAKE", 50, 0, false, 8},
      {"ShotAmmo", {}, "TAKE DESTROY", "TAKE", 10, 0, false, 8},
      // Ten shells placed for half the price of a purchase: kept as the
      // game's rule.
      {"ShotAmmo", {}, "TAKE DESTROY", "DESTROY", 0, 15, false, 12},
      {"SniperAmmo", {}, "TAKE DESTROY", "TAKE", 10, 0, false, 8},
      {"HandAmmo", {}, "TAKE DESTROY", "TAKE", 50, 0, false, 8},
      {"Health", {}, "TAKE DESTROY", "DESTROY", 0, 250, false, 12},
      {"Cash", {}, "TAKE", "TAKE", 100, 100, false, 8},
  };
  return r;
}

class OptionTable : public Options, public ::testing::WithParamInterface<size_t> {
 protected:
  const Row& row() { return rows()[GetParam()]; }
};

TEST_P(OptionTable, OffersItsOptionsAndAPressActsOnce) {
  const Row& r = row();
  const ItemKind& k = *inventory::find_kind(r.kind);
  battle::object_sol_idle* s = selected();
  // Counts from 0, so that what a press gives back shows plainly.
  k.count_of(*s) = 0;
  s->wrench = r.wrench;
  const double cash = s->cash = 500;
  eng::Instance* item = place(k, r.fields);
  if (!item) GTEST_SKIP() << k.placed_object << " or " << missing_ << " is not in the game yet";
  const eng::Id id = item->id();
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  EXPECT_EQ(offered(), r.offered);
  if (!r.press) return;

  clear_popups();
  const std::string press = r.press;
  press_button(press == "TAKE"     ? kTakeX
               : press == "REPAIR" ? kRepairX
                                   : kDestroyX,
               press == "TAKE"     ? kTakeY
               : press == "REPAIR" ? kRepairY
                                   : kDestroyY);
  // The cash note's count is the soldier's cash.
  if (std::string(r.kind) != "Cash") {
    EXPECT_EQ(k.count_of(*s), r.count);
  }
  EXPECT_EQ(s->cash - cash, r.cash);
  EXPECT_EQ(w().get(id) != nullptr, r.item_left);
  EXPECT_EQ(popup(), r.message);
  EXPECT_EQ(s->wrench, r.wrench_after);
  if (r.life_after >= 0 && w().get(id)) {
    EXPECT_DOUBLE_EQ(battle::field_or(*w().get(id), "life", -1), r.life_after);
  }
  // The press is used once: TAKE and DESTROY go with the marker, REPAIR
  // stays up with it.
  if (press == "REPAIR") {
    EXPECT_TRUE(shown("o_repair"));
    EXPECT_EQ(markers(), 1);
  }
  if (!r.item_left) {
    step(3);
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(offered(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OptionTable, ::testing::Range<size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& case_info) {
                           const Row& r = rows()[case_info.param];
                           return std::string(r.kind) + "_" + (r.press ? r.press : "Shown") + "_" +
                                  std::to_string(case_info.param);
                         });

}  // namespace
}  // namespace options_test
