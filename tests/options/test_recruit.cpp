// RECRUIT: the marker on a citizen near the ring for a soldier who holds a
// recruit ticket, the press that makes him a soldier where he stood, and the
// squad's limit of ten.

#include "battle/horde/citizen.h"
#include "engine/exact_gap.h"
#include "options_fixture.h"

namespace options_test {
namespace {

class Recruit : public Options {
 protected:
  // A citizen 30 px beside the ring, and soldiers far off until `soldiers`
  // stand in the colony.
  void SetUp() override {
    Options::SetUp();
    if (HasFatalFailure()) return;
    man = w().first<battle::o_man_idle>();
    ASSERT_NE(man, nullptr);
    man->move_to(ring()->x + 30, ring()->y);
    selected()->recruitticket = 1;
  }
  void squad_of(int soldiers) {
    for (int i = w().count<battle::object_sol_idle>(); i < soldiers; ++i) {
      w().create<battle::object_sol_idle>(ring()->x - 200 - 30 * i, ring()->y + 150);
    }
    ASSERT_EQ(w().count<battle::object_sol_idle>(), soldiers);
  }
  battle::o_man_idle* man = nullptr;
};

TEST_F(Recruit, TheNinthSoldiersTicketMakesTheCitizenTheTenth) {
  squad_of(9);
  const double mx = man->x, my = man->y;
  const eng::Id citizen = man->id();
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  EXPECT_EQ(marker()->x, mx);
  EXPECT_EQ(marker()->y, my);
  EXPECT_EQ(offered(), "RECRUIT");

  battle::object_sol_idle* s = selected();
  press_button(kRecruitX, kRecruitY);
  EXPECT_EQ(w().count<battle::object_sol_idle>(), 10);
  EXPECT_EQ(w().get(citizen), nullptr);
  EXPECT_EQ(s->recruitticket, 0);
  EXPECT_EQ(selected(), s);
  const auto all = w().all<battle::object_sol_idle>();
  const battle::object_sol_idle* recruit = all.back();
  EXPECT_EQ(recruit->x, mx);
  EXPECT_EQ(recruit->y, my);
  EXPECT_EQ(recruit->selected, 0);
  EXPECT_EQ(recruit->life, 100);
  EXPECT_EQ(recruit->cash, 100);
  step(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
}

TEST_F(Recruit, AtTenSoldiersNoRecruitIsOfferedAndTheLimitIsTold) {
  squad_of(10);
  clear_popups();
  open_inventory();
  step();
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
  EXPECT_EQ(popup(), 27);
  press_button(kRecruitX, kRecruitY);
  EXPECT_EQ(w().count<battle::object_sol_idle>(), 10);
  EXPECT_TRUE(w().get(man->id()));
  EXPECT_EQ(selected()->recruitticket, 1);
}

TEST_F(Recruit, WithoutATicketNoMarkerComesHoweverCloseHeStands) {
  selected()->recruitticket = 0;
  open_inventory();
  step(3);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
}

TEST_F(Recruit, TwoTicketsMakeTwoSoldiersOfTwoCitizensEachMarkedInTurn) {
  selected()->recruitticket = 2;
  battle::o_man_idle* second = nullptr;
  for (battle::o_man_idle* m : w().all<battle::o_man_idle>()) {
    if (m != man) second = m;
  }
  ASSERT_NE(second, nullptr);
  second->move_to(ring()->x - 30, ring()->y);
  open_inventory();
  step();
  press_button(kRecruitX, kRecruitY);
  step(2);
  ASSERT_EQ(offered(), "RECRUIT");
  press_button(kRecruitX, kRecruitY);
  EXPECT_EQ(w().count<battle::object_sol_idle>(), 4);
  EXPECT_EQ(selected()->recruitticket, 0);
}

TEST_F(Recruit, WalkingTheRingAwayRemovesMarkerAndButton) {
  open_inventory();
  step();
  ASSERT_EQ(offered(), "RECRUIT");
  battle::object_sol_idle* s = selected();
  s->move_to(s->x + 100, s->y);
  step(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
}

// The reach is 40 px between the citizen's box and the ring's, 40 itself
// included: within it the marker and RECRUIT come and stay, however far the
// citizen's middle, where the marker stands, is from the ring.
TEST_F(Recruit, ACitizenFortyFromTheRingKeepsHisMarkerAndOneFartherGetsNone) {
  exact_gap::put_at_gap(*man, *ring(), 40.5);
  open_inventory();
  step(3);
  EXPECT_EQ(markers(), 0);
  exact_gap::put_at_gap(*man, *ring(), 40);
  step();
  const eng::Instance* marked = marker();
  ASSERT_NE(marked, nullptr);
  const eng::Id id = marked->id();
  step(8);
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(marker()->id(), id) << "the same marker, grown";
  EXPECT_EQ(offered(), "RECRUIT");
}

TEST_F(Recruit, TheMarkerGoesOnceTheRingIsMoreThanFortyFromTheCitizen) {
  open_inventory();
  step(8);
  ASSERT_EQ(offered(), "RECRUIT");
  battle::object_sol_idle* s = selected();
  const auto ring_at = [&](double gap) {
    exact_gap::put_at_gap(*ring(), *man, gap, exact_gap::Side::kLeft);
    s->move_to(ring()->x, ring()->y);  // the ring stays on him
    step();
  };
  ring_at(40);
  EXPECT_EQ(markers(), 1);
  ring_at(40.5);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
}

TEST_F(Recruit, APlacedItemNearTheRingComesFirst) {
  ASSERT_NE(place(*inventory::find_kind("Mine")), nullptr);
  open_inventory();
  step();
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(offered(), "TAKE DESTROY");
}

}  // namespace
}  // namespace options_test
