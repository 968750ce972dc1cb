// Choosing a cell: what lights it, and the presses it refuses.

#include "battle/hud/popup.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

using Selection = Inventory;

// Covers the whole chain from one press: the cell lights, the global selection is set, and the
// soldier's latch shows that a ghost was made.
TEST_F(Selection, ACellWithACountLightsPlaysAndArmsThePlacement) {
  selected()->mine = 1;
  choose("Mine");
  const ItemKind& mine = *inventory::find_kind("Mine");
  EXPECT_TRUE(lit(mine));
  EXPECT_EQ(itemselected(), 1);
  EXPECT_EQ(selected()->minemade, 1);  // his placement timer made the ghost
}

// The latch is checked as well as the light, since a ghost made without a lit cell would still be
// wrong.
TEST_F(Selection, ACountOfZeroSelectsNothing) {
  selected()->mine = 0;
  choose("Mine");
  EXPECT_FALSE(lit(*inventory::find_kind("Mine")));
  EXPECT_EQ(itemselected(), 0);
  EXPECT_EQ(selected()->minemade, 0);
}

// The threshold is the kind's unit, not a count above zero: 99 is refused and 100 accepted.
TEST_F(Selection, CashNeedsAWholeNoteOfAHundred) {
  selected()->cash = 99;
  choose("Cash");
  EXPECT_EQ(itemselected(), 0);
  selected()->cash = 100;
  press_cell(*inventory::find_kind("Cash"));
  EXPECT_EQ(itemselected(), 1);
  EXPECT_TRUE(lit(*inventory::find_kind("Cash")));
}

TEST_F(Selection, TheRecruitTicketStopsAtTenSoldiersWithItsMessage) {
  // Two tickets in hand, so the refusal below can come only from the number of soldiers. The loop
  // tops up those already in the level to ten.
  selected()->recruitticket = 2;
  while (w().count<battle::object_sol_idle>() < 10) w().create<battle::object_sol_idle>(60, 60);
  step();
  choose("RecruitTicket");
  EXPECT_EQ(itemselected(), 0);
  EXPECT_FALSE(lit(*inventory::find_kind("RecruitTicket")));
  const battle::o_popup* popup = w().first<battle::o_popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popmessage, 27);
  EXPECT_EQ(battle::popup_text(27), "ONLY 10 SOLDIERS ALLOWED");
  // A finger that stays makes no second popup.
  down(0, kColumnX, 52);
  // The ticket is the sole cell of its page, so it stands in row 1, at y 52.
  step(4);
  EXPECT_EQ(w().count<battle::o_popup>(), 1);
  up(0);
  step();
  // With nine it lights.
  w().all<battle::object_sol_idle>().back()->destroy();
  // Nine soldiers remain and the tickets were not spent, so the same cell now takes the press.
  step();
  press_cell(*inventory::find_kind("RecruitTicket"));
  EXPECT_EQ(itemselected(), 1);
}

TEST_F(Selection, WithAKindChosenAnotherCellTakesNoPress) {
  selected()->mine = 1;
  // The second kind has a count too, so an empty cell cannot be the reason it stays dark.
  selected()->minimine = 3;
  choose("Mine");
  press_cell(*inventory::find_kind("MiniMine"));
  EXPECT_TRUE(lit(*inventory::find_kind("Mine")));
  EXPECT_FALSE(lit(*inventory::find_kind("MiniMine")));
  EXPECT_EQ(selected()->m_minemade, 0);
}

TEST_F(Selection, APressOnThePageButtonOverACellTurnsThePageOnly) {
  // With five in hand the covered cell would light if the press reached it.
  selected()->poimine = 5;
  open_inventory();
  // At the top, row 7 of the mines lies under the next-page button.
  eng::Instance* cell = battle::first_named(w(), "o_poismine");
  ASSERT_NE(cell, nullptr);
  EXPECT_NEAR(view_y(*cell), kNextY, 30);
  press(kNextX, kNextY);
  EXPECT_EQ(inv()->page, 1);
  EXPECT_EQ(itemselected(), 0);
}

TEST_F(Selection, TheDominoCellWaitsWhileItsChainIsSetOff) {
  selected()->domi_c4 = 2;
  // Looked up by name so that the test still builds, and skips, when the kind is not registered.
  const eng::KindId button = eng::Kinds::find("o_Domino_C4_Button");
  if (button == eng::kNoKind) GTEST_SKIP() << "the domino button is not in the game yet";
  eng::Instance* b = w().create(button, 100, 100);
  battle::set_field_named(*b, "Trigger_Started", 1);
  choose("DominoC4");
  EXPECT_EQ(itemselected(), 0);
  // The count is untouched, so clearing this field is the one change that lets the second press
  // through.
  battle::set_field_named(*b, "Trigger_Started", 0);
  press_cell(*inventory::find_kind("DominoC4"));
  EXPECT_EQ(itemselected(), 1);
}

}  // namespace
}  // namespace inventory_test
