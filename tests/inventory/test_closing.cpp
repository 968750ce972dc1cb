// However the inventory closes, its panel, cells and buttons go and a
// selection in progress ends with it: the ghost goes, the latches clear, and
// a reopened inventory takes a choice at once.

#include "battle/day/day_cards.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

class Closing : public Inventory {
 protected:
  void SetUp() override {
    Inventory::SetUp();
    mine_ = inventory::find_kind("Mine");
    if (!placeable_registered(*mine_)) GTEST_SKIP() << "no mine in the game";
    selected()->mine = 3;
    choose("Mine");
    step();
    ASSERT_EQ(ghosts(*mine_).size(), 1u);
    ASSERT_TRUE(place_shown());
  }

  void expect_closed_and_ended() {
    step(2);
    EXPECT_FALSE(open());
    EXPECT_FALSE(battle::exists_named(w(), "object_inv_frame"));
    EXPECT_FALSE(battle::exists_named(w(), mine_->cell));
    EXPECT_FALSE(place_shown());
    EXPECT_FALSE(cancel_shown());
    EXPECT_EQ(itemselected(), 0);
    EXPECT_TRUE(objects(*mine_).empty());
    EXPECT_EQ(selected()->mine, 3);
  }
  // Opens again and makes a fresh ghost.
  void expect_reopens_for_a_new_choice() {
    step(2);
    choose("Mine");
    step();
    EXPECT_TRUE(lit(*mine_));
    EXPECT_EQ(ghosts(*mine_).size(), 1u);
  }

  const ItemKind* mine_ = nullptr;
};

TEST_F(Closing, TheInvButtonEndsTheSelection) {
  close_inventory();
  expect_closed_and_ended();
  expect_reopens_for_a_new_choice();
}

TEST_F(Closing, AFingerHeldOnCancelIsAcceptedOnceAndEndsTheSelectionFiveFramesLater) {
  const auto presses = [&] {
    int n = 0;
    for (const auto& e : w().audio().log()) n += e.name == "snd_bpress01" && e.op == "play";
    return n;
  };
  const int before = presses();
  down(0, kCancelX, kCancelY);
  int accepted_at = -1, ended_at = -1;
  for (int f = 1; f <= 20; ++f) {
    step();
    if (accepted_at < 0 && presses() > before) accepted_at = f;
    if (ended_at < 0 && itemselected() == 0) ended_at = f;
  }
  ASSERT_GT(accepted_at, 0);
  EXPECT_EQ(ended_at, accepted_at + 5);
  EXPECT_EQ(presses(), before + 1);
  EXPECT_TRUE(objects(*mine_).empty());
  EXPECT_FALSE(cancel_shown());
  up(0);
  step();
  EXPECT_EQ(selected()->mine, 3);
}

TEST_F(Closing, TheBackKeyEndsTheSelectionOnceThePauseMenuCloses) {
  back_key(true);
  step();
  back_key(false);
  step();
  press(hud_test::kCloseMenuX, hud_test::kCloseMenuY);
  expect_closed_and_ended();
  // The back key left INV mid-cycle: one press finishes it, the next opens.
  press(hud_test::kInvX, hud_test::kInvY);
  step(2);
  expect_reopens_for_a_new_choice();
}

TEST_F(Closing, UnlockingTheLayoutEndsTheSelection) {
  press(hud_test::kLockX, hud_test::kLockY);
  expect_closed_and_ended();
  press(hud_test::kLockX, hud_test::kLockY);  // locked again, INV works
  expect_reopens_for_a_new_choice();
}

TEST_F(Closing, TheDayEndCardClosesTheInventory) {
  w().create<battle::o_dayendcont>(w().view().x + 392, w().view().y + 256);
  expect_closed_and_ended();
}

TEST_F(Closing, PagingEndsTheSelectionAndKeepsTheInventoryOpen) {
  press(kNextX, kNextY);
  step(2);
  EXPECT_TRUE(open());
  EXPECT_EQ(itemselected(), 0);
  EXPECT_TRUE(objects(*mine_).empty());
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(selected()->minemade, 0);
}

using Units = Inventory;

TEST_F(Units, AmmunitionBelowItsUnitLightsTheCellButMakesNoGhost) {
  selected()->machineammo = 30;
  choose("AssaultAmmo");
  step(3);
  const ItemKind& k = *inventory::find_kind("AssaultAmmo");
  EXPECT_TRUE(lit(k));
  EXPECT_TRUE(objects(k).empty());
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(selected()->mach_ammomade, 0);
}

// One short of a unit there is no ghost; a unit exactly makes one, and
// PLACE leaves the soldier with none.
class UnitBound : public Inventory, public ::testing::WithParamInterface<const char*> {
 protected:
  const ItemKind& kind() { return *inventory::find_kind(GetParam()); }
};

TEST_P(UnitBound, OneShortMakesNoGhostAndExactlyAUnitIsDroppedWhole) {
  const ItemKind& k = kind();
  if (!placeable_registered(k)) GTEST_SKIP() << k.placed_object << " not in the game";
  k.count_of(*selected()) = k.unit - 1;
  choose(k.name);
  step(3);
  EXPECT_TRUE(objects(k).empty()) << "one short";
  EXPECT_FALSE(place_shown());
  close_inventory();
  step(2);

  k.count_of(*selected()) = k.unit;
  choose(k.name);
  step();
  ASSERT_EQ(ghosts(k).size(), 1u);
  ASSERT_TRUE(place_shown());
  press(kPlaceX, kPlaceY);
  EXPECT_EQ(k.count_of(*selected()), 0);
  EXPECT_TRUE(ghosts(k).empty());
  EXPECT_EQ(objects(k).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Inventory, UnitBound,
                         ::testing::Values("AssaultAmmo", "HandAmmo", "ShotAmmo", "SniperAmmo",
                                           "Cash"));

TEST_F(Units, PlaceRefusesWhenTheCountFellBelowTheUnitAfterTheButtonsCame) {
  const ItemKind& k = *inventory::find_kind("AssaultAmmo");
  if (!placeable_registered(k)) GTEST_SKIP() << "no ammunition pack in the game";
  selected()->machineammo = 60;
  choose("AssaultAmmo");
  step();
  ASSERT_TRUE(place_shown());
  selected()->machineammo = 30;  // spent on firing meanwhile
  press(kPlaceX, kPlaceY);
  step(6);
  EXPECT_EQ(selected()->machineammo, 30);
  EXPECT_EQ(ghosts(k).size(), 1u);
  EXPECT_EQ(itemselected(), 1);
  // CANCEL still gives it up.
  press(kCancelX, kCancelY);
  step(6);
  EXPECT_EQ(itemselected(), 0);
  EXPECT_TRUE(objects(k).empty());
}

// The two thrown kinds fly off at once and cost one at the throw.
class Thrown : public Inventory, public ::testing::WithParamInterface<const char*> {};

TEST_P(Thrown, TheCellThrowsTheBombAtOnceWithoutPlace) {
  const ItemKind& k = *inventory::find_kind(GetParam());
  if (!placeable_registered(k)) GTEST_SKIP() << k.placed_object << " not in the game";
  k.count_of(*selected()) = 2;
  choose(k.name);
  EXPECT_EQ(k.count_of(*selected()), 1);
  EXPECT_EQ(k.latch_of(*selected()), 1);
  ASSERT_EQ(objects(k).size(), 1u);
  eng::Instance* bomb = objects(k).front();
  EXPECT_EQ(bomb->image_angle, ring()->image_angle);
  step(3);
  EXPECT_FALSE(place_shown());
  EXPECT_FALSE(cancel_shown());
  // No second bomb while the first is out, and its blast ends the selection.
  selected()->alarm[4] = 1;
  step(2);
  EXPECT_EQ(objects(k).size(), 1u);
  EXPECT_TRUE(level.step_until([&] { return itemselected() == 0; }, 70));
  step(2);
  EXPECT_FALSE(lit(k));
  EXPECT_EQ(k.latch_of(*selected()), 0);
  EXPECT_EQ(k.count_of(*selected()), 1);
}

INSTANTIATE_TEST_SUITE_P(Inventory, Thrown, ::testing::Values("LavaBomb", "Grenade"));

}  // namespace
}  // namespace inventory_test
