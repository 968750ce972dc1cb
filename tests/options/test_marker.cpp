// The touch marker's own rules: it grows in, writes the item's value, stands
// alone, follows the ring's touch, and goes with the inventory, with a used
// TAKE or DESTROY and with an item that leaves the colony by its own code.

#include <cmath>

#include "options_fixture.h"

namespace options_test {
namespace {

using Marker = Options;

const ItemKind& kind(const char* name) { return *inventory::find_kind(name); }

// The texts drawn in the last frame at view (x, y).
std::vector<std::string> texts_at(eng::World& w, double x, double y) {
  std::vector<std::string> out;
  for (const eng::DrawnText& t : w.drawn_texts()) {
    if (std::abs(t.x - x) < 0.5 && std::abs(t.y - y) < 0.5) out.push_back(t.text);
  }
  return out;
}

TEST_F(Marker, GrowsByATenthAFrameToSixTenthsAndStaysThere) {
  open_inventory();
  ASSERT_NE(place(kind("Mine")), nullptr);
  for (int i = 0; i < 3 && !marker(); ++i) step();
  ASSERT_NE(marker(), nullptr);
  std::vector<double> scales;
  for (int i = 0; i < 9; ++i) {
    scales.push_back(std::round(marker()->image_xscale * 100) / 100);
    EXPECT_EQ(marker()->image_xscale, marker()->image_yscale);
    step();
  }
  EXPECT_EQ(scales, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.6, 0.6}));
}

TEST_F(Marker, WritesAWallsLifeRoundedDownAndAMineNothing) {
  eng::Instance* wall = place(kind("Bricks"), {{"life", 73.9}});
  ASSERT_NE(wall, nullptr);
  open_inventory();
  step();
  EXPECT_EQ(texts_at(w(), view_x(*wall), view_y(*wall) - 60), std::vector<std::string>{"73"});

  close_inventory();
  step(6);
  wall->destroy();
  eng::Instance* mine = place(kind("Mine"));
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  for (const eng::DrawnText& t : w().drawn_texts()) {
    EXPECT_FALSE(std::abs(t.x - view_x(*mine)) < 0.5 && t.y < view_y(*mine)) << t.text;
  }
}

TEST_F(Marker, GoesWithItsOptionsWhenTheSoldierWalksOffAndComesBackWhenHeReturns) {
  ASSERT_NE(place(kind("Mine")), nullptr);
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE DESTROY");
  battle::object_sol_idle* s = selected();
  const double x = s->x;
  s->move_to(x + 120, s->y);
  step(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
  s->move_to(x, s->y);
  step(3);
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(offered(), "TAKE DESTROY");
}

TEST_F(Marker, ClosingTheInventoryTakesMarkerAndEveryButtonOnTheSameFrame) {
  ASSERT_NE(place(kind("CementWall"), {{"life", 100}}), nullptr);
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE REPAIR DESTROY");
  down(0, hud_test::kInvX, hud_test::kInvY);
  for (int i = 0; i < 4 && inv()->inv_clicked == 1; ++i) step();
  ASSERT_EQ(inv()->inv_clicked, 0);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
  up(0);
}

TEST_F(Marker, OfTwoItemsTouchedOnOneFrameOneMarkerAndOneSetOfButtonsStay) {
  // A wall and a mine both under the ring: each gets a marker and a set.
  ASSERT_NE(place(kind("CementWall"), {{"life", 100}}), nullptr);
  ASSERT_NE(place(kind("Mine")), nullptr);
  open_inventory();
  step();
  EXPECT_EQ(markers(), 1);
  const std::string set = offered();
  EXPECT_TRUE(set == "TAKE DESTROY" || set == "TAKE REPAIR DESTROY") << set;
  step(5);
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(offered(), set);
}

TEST_F(Marker, ARefusedTakeClosesTheOptionsAndTheyComeBackUnlitNextFrame) {
  eng::Instance* wall = place(kind("WireFence"), {{"life", 99.5}});
  ASSERT_NE(wall, nullptr);
  open_inventory();
  step();
  clear_popups();
  down(0, kTakeX, kTakeY);
  step();
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
  EXPECT_EQ(popup(), 5);
  up(0);
  step();
  EXPECT_EQ(markers(), 1);
  ASSERT_EQ(offered(), "TAKE REPAIR DESTROY");
  for (const char* b : {"o_take", "o_repair", "o_destroy"}) {
    EXPECT_EQ(battle::first_named(w(), b)->image_index, 0) << b;
  }
  EXPECT_TRUE(w().get(wall->id()));
}

TEST_F(Marker, RepairLitForFiveFramesMendsOnceAndASecondPressWithdrawsIt) {
  battle::object_sol_idle* s = selected();
  s->wrench = 2;
  eng::Instance* wall = place(kind("CementWall"), {{"life", 70}});
  ASSERT_NE(wall, nullptr);
  open_inventory();
  step();
  press_button(kRepairX, kRepairY);
  eng::Instance* repair = battle::first_named(w(), "o_repair");
  EXPECT_EQ(repair->image_index, 1);
  EXPECT_EQ(battle::field_or(*wall, "life", 0), 100);
  EXPECT_EQ(s->wrench, 1);
  step(3);
  EXPECT_EQ(repair->image_index, 1);
  step();
  EXPECT_EQ(repair->image_index, 0);  // five frames after the press
  EXPECT_EQ(s->wrench, 1);

  // Worn again: a press and a second one on the next frame.
  battle::set_field_named(*wall, "life", 70);
  press_button(kRepairX, kRepairY);
  ASSERT_EQ(repair->image_index, 1);
  press_button(kRepairX, kRepairY);
  EXPECT_EQ(repair->image_index, 0);
  EXPECT_EQ(s->wrench, 0);  // the first press mended at once
  EXPECT_EQ(markers(), 1);
}

TEST_F(Marker, AnItemThatGoesByItsOwnCodeTakesItsMarkerButAFixedTurretLeavesIt) {
  eng::Instance* gas = place(kind("Gas"), {{"life", 4}});
  ASSERT_NE(gas, nullptr);
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE DESTROY");
  gas->destroy();  // as a canister that blew up
  step();
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");

  eng::Instance* turret = place(kind("FireTurret"));
  step(2);
  ASSERT_EQ(markers(), 1);
  turret->destroy();
  step(2);
  EXPECT_EQ(markers(), 1);  // until the inventory closes
}

TEST_F(Marker, TheMetalDoorsMarkerStandsFortyPixelsToItsSide) {
  eng::Instance* door = place(kind("MetalDoor"), {{"life", 100}});
  ASSERT_NE(door, nullptr);
  door->image_angle = 90;
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  // Along 90 - 90 degrees: 40 px to the right.
  EXPECT_NEAR(marker()->x, door->x + 40, 1e-9);
  EXPECT_NEAR(marker()->y, door->y, 1e-9);
  EXPECT_EQ(offered(), "TAKE REPAIR DESTROY OPEN");
}

TEST_F(Marker, BotsAndTheRecruitTicketNeverGetOne) {
  for (const char* name : {"TurretBot", "MedicBot", "GuardBot", "RecruitTicket"}) {
    eng::Instance* in = place(kind(name));
    if (!in) continue;
    battle::set_field_named(*in, "touched", 1);
  }
  open_inventory();
  step(3);
  EXPECT_EQ(markers(), 0);
}

}  // namespace
}  // namespace options_test
