// While a chain item is being placed, the panel shows which demolition wires
// touch another wire or a chain item; a fire rocket counts for every chain
// kind but the gas can.

#include "inventory_fixture.h"

namespace inventory_test {
namespace {

class WireLinks : public Inventory {
 protected:
  void SetUp() override {
    Inventory::SetUp();
    for (const char* k : {"DemoWire", "Gas", "FireRocket"}) {
      if (!placeable_registered(*inventory::find_kind(k))) GTEST_SKIP() << k << " not in the game";
    }
  }
  // A placed instance of `kind` at (x, y).
  eng::Instance* placed(const char* kind, double x, double y) {
    eng::Instance* in = w().create(eng::Kinds::find(kind), x, y);
    items::placeable(*in)->placed = 1;
    return in;
  }
};

TEST_F(WireLinks, AWireTouchingOnlyARocketLinksForTheRocketButNotForTheGasCan) {
  // A placed wire beside a placed rocket, away from the ring.
  eng::Instance* wire = placed("object_it_DemoWire", 700, 1000);
  placed("object_it_FireRocket", 700, 1000);
  step();
  selected()->firework = 1;
  choose("FireRocket");
  step(2);
  EXPECT_EQ(wire->image_index, 1);
  press(kNextX, kNextY);  // ends the selection; the wire keeps its look
  step(6);
  EXPECT_EQ(wire->image_index, 1);
  go_to_page(3);
  selected()->gas = 1;
  press_cell(*inventory::find_kind("Gas"));
  step(2);
  ASSERT_EQ(ghosts(*inventory::find_kind("Gas")).size(), 1u);
  EXPECT_EQ(wire->image_index, 0);
}

TEST_F(WireLinks, ABurningWireKeepsItsFrame) {
  eng::Instance* wire = placed("object_it_DemoWire", 700, 1000);
  wire->image_index = 2;
  selected()->dem_wire = 1;
  choose("DemoWire");
  step(2);
  EXPECT_EQ(wire->image_index, 2);
}

}  // namespace
}  // namespace inventory_test
