// The one table of item kinds against the game: every spelling names a field
// or a kind that exists, and the pages hold what the player sees.

#include <set>

#include "inventory_fixture.h"

namespace inventory_test {
namespace {

using Kinds = Inventory;

TEST_F(Kinds, EveryCountAndLatchIsTheSoldiersFieldOfThatName) {
  battle::object_sol_idle* s = selected();
  double marker = 1000;
  for (const ItemKind& k : inventory::item_kinds()) {
    ASSERT_TRUE(battle::set_field_named(*s, k.count_name, ++marker)) << k.count_name;
    EXPECT_EQ(k.count_of(*s), marker) << k.name;
    ASSERT_TRUE(battle::set_field_named(*s, k.latch_name, ++marker)) << k.latch_name;
    EXPECT_EQ(k.latch_of(*s), marker) << k.name;
  }
}

TEST_F(Kinds, EveryCellAndPlacedObjectIsAKindOfTheGame) {
  std::set<std::string> cells, objects;
  for (const ItemKind& k : inventory::item_kinds()) {
    EXPECT_NE(eng::Kinds::find(k.cell), eng::kNoKind) << k.cell;
    EXPECT_NE(eng::Kinds::find(k.placed_object), eng::kNoKind) << k.placed_object;
    cells.insert(k.cell);
    objects.insert(k.placed_object);
  }
  EXPECT_EQ(cells.size(), 52u);
  EXPECT_EQ(objects.size(), 52u);
}

TEST_F(Kinds, PagesUnitsAndTheNamesThatBreakThePattern) {
  const std::vector<size_t> rows = {9, 8, 9, 12, 5, 1, 8};
  for (int p = 0; p < 7; ++p) EXPECT_EQ(inventory::page_kinds(p).size(), rows[size_t(p)]) << p;
  const auto unit = [](const char* n) { return inventory::find_kind(n)->unit; };
  EXPECT_EQ(unit("AssaultAmmo"), 50);
  EXPECT_EQ(unit("HandAmmo"), 50);
  EXPECT_EQ(unit("ShotAmmo"), 10);
  EXPECT_EQ(unit("SniperAmmo"), 10);
  EXPECT_EQ(unit("Cash"), 100);
  EXPECT_EQ(unit("Mine"), 1);
  EXPECT_STREQ(inventory::find_kind("Bricks")->install_flag, "deductwirefence");
  EXPECT_STREQ(inventory::find_kind("FreezeMine")->latch_name, "m_freezeMade");
  EXPECT_STREQ(inventory::find_kind("Cash")->count_name, "cash");
  EXPECT_TRUE(inventory::find_kind("LavaBomb")->thrown);
  EXPECT_TRUE(inventory::find_kind("Grenade")->thrown);
  // Presses shared by two cells go to SawFan first on the MECHANIC page, and
  // to Health and Cash before Grenade on the OTHER page.
  EXPECT_STREQ(inventory::page_selection_order(4).front()->name, "SawFan");
  const auto other = inventory::page_selection_order(6);
  EXPECT_STREQ(other.back()->name, "Grenade");
}

}  // namespace
}  // namespace inventory_test
