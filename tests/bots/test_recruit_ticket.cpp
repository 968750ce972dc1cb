// The recruit ticket chosen, placed and turned into a soldier, through the
// inventory as a player works it; and the squad's limit of ten.

#include "battle/horde/zombie.h"
#include "battle/hud/popup.h"
#include "inventory/inventory_fixture.h"

namespace {

using battle::object_sol_idle;

class RecruitTicket : public inventory_test::Inventory {
 protected:
  const inventory::ItemKind& ticket() { return *inventory::find_kind("RecruitTicket"); }
  // Tops the squad up to `n`, counting the soldiers the level already has.
  void squad_of(int n) {
    // One a frame, as the soldier switch takes each new one into its slots
    // in its step (it does so while a zombie is about).
    auto* z = w().create<battle::o_z01_idle>(2300, 100);
    // Frozen with its timer at 100000 frames, the zombie stays frozen for the whole test and
    // cannot disturb the squad.
    z->set_status(&battle::o_z01_idle::Frozen);
    z->alarm[battle::o_z01_idle::kFreezeTimer] = 100000;
    step();
    while (w().count<object_sol_idle>() < n) {
      w().create<object_sol_idle>(60, 60);
      step();
    }
  }
  void place() {
    // The press is held for two frames and the release gets a frame of its own, so the game sees
    // them as separate changes.
    down(0, inventory_test::kPlaceX, inventory_test::kPlaceY);
    step(2);
    up(0);
    step();
  }
};

TEST_F(RecruitTicket, AtNineSoldiersItMakesTheTenthWithTheSoldierDefaults) {
  squad_of(9);
  object_sol_idle* placer = selected();
  // Values unlike the defaults checked below: a recruit that copied the placer would show 5000
  // cash and 7 mines, not 100 and 1. Starting with two tickets tells one ticket taken from all of
  // them cleared.
  placer->recruitticket = 2;
  placer->cash = 5000;
  placer->mine = 7;
  choose("RecruitTicket");
  ASSERT_TRUE(lit(ticket()));
  step();
  ASSERT_TRUE(place_shown());
  place();
  ASSERT_EQ(w().count<object_sol_idle>(), 10);
  EXPECT_EQ(placer->recruitticket, 1) << "one ticket taken";
  EXPECT_EQ(selected(), placer) << "the ring stays where it was";
  // The newest soldier is taken to be the last in the list.
  const object_sol_idle* recruit = w().all<object_sol_idle>().back();
  EXPECT_EQ(recruit->solnum, 10) << "the first free slot";
  EXPECT_EQ(recruit->selected, 0);
  EXPECT_EQ(recruit->life, 100);
  EXPECT_EQ(recruit->cash, 100);
  EXPECT_EQ(recruit->machgunselect, 1);
  EXPECT_EQ(recruit->shotgunselect + recruit->sniperselect + recruit->handgunselect +
                recruit->knifeselect,
            0);
  const std::pair<double, double> counts[] = {
      {recruit->mine, 1},        {recruit->minimine, 5},      {recruit->gas, 1},
      {recruit->wrench, 1},      {recruit->machineammo, 200}, {recruit->shotgunammo, 10},
      {recruit->sniperammo, 20}, {recruit->handgunammo, 10},  {recruit->grenade, 3},
      {recruit->healthitem, 1},  {recruit->recruitticket, 0}, {recruit->turr_bug, 0}};
  for (const auto& [got, want] : counts) EXPECT_EQ(got, want);
  EXPECT_GE(recruit->Individual_ID, 100);
  EXPECT_LT(recruit->Individual_ID, 200);
}

TEST_F(RecruitTicket, AtTenSoldiersTheCellRefusesWithMessage27) {
  squad_of(10);
  selected()->recruitticket = 1;
  choose("RecruitTicket");
  EXPECT_FALSE(lit(ticket()));
  EXPECT_EQ(itemselected(), 0);
  const battle::o_popup* popup = w().first<battle::o_popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popmessage, 27);
  // Five more frames show that the refusal holds: no late eleventh soldier and no ticket lost.
  step(5);
  EXPECT_EQ(w().count<object_sol_idle>(), 10);
  EXPECT_EQ(selected()->recruitticket, 1);
}

}  // namespace
