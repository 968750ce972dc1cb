// What goes with an item: the metal gate's wings and the door's leaf, the
// detonator's circle, the charges' level buttons; OPEN on a gate; and a
// marker on a gate that the zombies wear away.

#include "battle/horde/zombie.h"
#include "options_fixture.h"

namespace options_test {
namespace {

using Parts = Options;

const ItemKind& kind(const char* name) { return *inventory::find_kind(name); }

// A wing on `gate`: the family's own wing finds its gate by overlap; a
// stand-in is told.
eng::Instance* wing_on(eng::World& w, const eng::Instance& gate) {
  eng::Instance* p = w.create(eng::Kinds::find("o_it_metgatepart"), gate.x, gate.y);
  if (auto* s = dynamic_cast<StandIn*>(p)) s->parent = gate.id();
  return p;
}

TEST_F(Parts, DestroyingAMetalGateTakesItsOwnWingsWhateverTheirLifeAndPaysNothing) {
  stand_in("o_it_metgatepart", {{"life", 100}});
  eng::Instance* gate = place(kind("MetalGate"), {{"life", 40}});
  ASSERT_NE(gate, nullptr);
  eng::Instance* left = wing_on(w(), *gate);
  eng::Instance* right = wing_on(w(), *gate);
  battle::set_field_named(*left, "life", 3);
  eng::Instance* other = w().create(eng::Kinds::find("o_it_metgatepart"), gate->x + 300, gate->y);
  const eng::Id g = gate->id(), l = left->id(), r = right->id(), o = other->id();
  const double cash = selected()->cash;
  open_inventory();
  step();
  clear_popups();
  press_button(kDestroyX, kDestroyY);
  EXPECT_EQ(w().get(g), nullptr);
  EXPECT_EQ(w().get(l), nullptr);
  EXPECT_EQ(w().get(r), nullptr);
  EXPECT_NE(w().get(o), nullptr);
  EXPECT_EQ(selected()->cash, cash);
  EXPECT_EQ(popup(), 22);
}

TEST_F(Parts, TheDetonatorBringsItsCircleAndTakesEveryCircleWithIt) {
  stand_in("o_DetonatorCircle");
  kind("DemoDetonator").count_of(*selected()) = 0;
  eng::Instance* det = place(kind("DemoDetonator"), {{"life", 10}});
  ASSERT_NE(det, nullptr);
  open_inventory();
  step();
  ASSERT_EQ(battle::all_named(w(), "o_DetonatorCircle").size(), 1u);
  w().create(eng::Kinds::find("o_DetonatorCircle"), det->x + 200, det->y);
  press_button(kTakeX, kTakeY);
  EXPECT_EQ(kind("DemoDetonator").count_of(*selected()), 1);
  EXPECT_TRUE(battle::all_named(w(), "o_DetonatorCircle").empty());
}

TEST_F(Parts, TheTimerChargesPanelComesWithItsMarkerAndGoesWithIt) {
  stand_in("o_TimerC4Base");
  eng::Instance* c4 = place(kind("TimerC4"));
  ASSERT_NE(c4, nullptr);
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE DESTROY");
  EXPECT_EQ(battle::all_named(w(), "o_TimerC4Base").size(), 1u);
  battle::object_sol_idle* s = selected();
  s->move_to(s->x + 150, s->y);
  step(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_TRUE(battle::all_named(w(), "o_TimerC4Base").empty());
}

// Only the last domino charge placed gets its options, and its button goes
// with the last charge of the chain.
TEST_F(Parts, TakingTheOnlyDominoChargeTakesTheDominoButtonButNotWhileOthersStand) {
  stand_in("o_Domino_C4_Button");
  const ItemKind& k = kind("DominoC4");
  k.count_of(*selected()) = 0;
  eng::Instance* first = place(k, {{"Number", 1}}, 200, 0);
  if (!first) GTEST_SKIP() << missing_ << " is not in the game yet";
  if (!battle::exists_named(w(), "o_Domino_C4_Button")) {
    w().create(eng::Kinds::find("o_Domino_C4_Button"), first->x, first->y);
  }
  eng::Instance* second = place(k, {{"Number", 2}});
  ASSERT_NE(second, nullptr);
  const eng::Id second_id = second->id();
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE DESTROY");
  press_button(kTakeX, kTakeY);
  EXPECT_EQ(w().get(second_id), nullptr);
  EXPECT_TRUE(battle::exists_named(w(), "o_Domino_C4_Button"));

  first->move_to(ring()->x, ring()->y);
  step(3);
  ASSERT_EQ(offered(), "TAKE DESTROY");
  press_button(kTakeX, kTakeY);
  EXPECT_EQ(k.count_of(*selected()), 2);
  EXPECT_FALSE(battle::exists_named(w(), "o_Domino_C4_Button"));
}

TEST_F(Parts, OfThreeRemoteChargesOnlyTheLastPlacedIsMarked) {
  const ItemKind& k = kind("C4");
  eng::Instance* one = place(k, {{"C4_number", 1}});
  if (!one) GTEST_SKIP() << missing_ << " is not in the game yet";
  eng::Instance* two = place(k, {{"C4_number", 2}});
  const eng::Id three = place(k, {{"C4_number", 3}})->id();
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  EXPECT_EQ(offered(), "TAKE DESTROY");
  press_button(kTakeX, kTakeY);
  EXPECT_EQ(w().get(three), nullptr);
  step(2);
  // The second now carries the count of charges standing.
  EXPECT_EQ(markers(), 1);
  EXPECT_TRUE(w().get(one->id()) && w().get(two->id()));
}

// The C4 button stays while any remote charge is left: taking back the last
// one placed leaves it to blow the one before, and only the last charge,
// taken or destroyed, takes the button with it.
TEST_F(Parts, TheC4ButtonStaysWhileAnyRemoteChargeIsLeft) {
  const ItemKind& k = kind("C4");
  k.count_of(*selected()) = 0;
  eng::Instance* one = place(k, {{"C4_number", 1}});
  if (!one) GTEST_SKIP() << missing_ << " is not in the game yet";
  const eng::Id first = one->id(), second = place(k, {{"C4_number", 2}})->id(),
                third = place(k, {{"C4_number", 3}})->id();
  ASSERT_TRUE(shown("o_C4_Button"));
  open_inventory();
  step();
  press_button(kTakeX, kTakeY);
  ASSERT_EQ(w().get(third), nullptr);
  EXPECT_EQ(k.count_of(*selected()), 1);
  EXPECT_TRUE(shown("o_C4_Button")) << "two charges are left";

  close_inventory();
  press_button(300, 496);  // the C4 button
  step();
  EXPECT_EQ(w().get(second), nullptr) << "the tap blows the one placed before";
  ASSERT_NE(w().get(first), nullptr);
  EXPECT_TRUE(shown("o_C4_Button"));

  open_inventory();
  step(2);
  ASSERT_EQ(offered(), "TAKE DESTROY");
  press_button(kDestroyX, kDestroyY);
  EXPECT_EQ(w().get(first), nullptr);
  EXPECT_FALSE(shown("o_C4_Button")) << "it goes with the last charge";
}

// OPEN switches the gate once however long the finger stays; the next touch
// switches it back.
TEST_F(Parts, AFingerHeldOnOpenStartsTheGateOpeningOnceAndTheNextTouchClosesIt) {
  eng::Instance* gate = place(kind("MetalGate"), {{"life", 100}});
  ASSERT_NE(gate, nullptr);
  if (!battle::set_field_named(*gate, "state", 0)) {
    GTEST_SKIP() << "the gate's opening and closing is not in the game yet";
  }
  open_inventory();
  step(2);
  ASSERT_TRUE(shown("o_open"));
  down(0, kOpenX, kOpenY);
  step(12);
  EXPECT_EQ(battle::field_or(*gate, "state", -1), 1);
  up(0);
  step(2);
  EXPECT_EQ(battle::first_named(w(), "o_open")->image_index, 1);
  press_button(kOpenX, kOpenY);
  EXPECT_EQ(battle::field_or(*gate, "state", -1), 3);
}

// The zombies wear the gate through its wings; where they are not in the
// game yet the gate goes as its wear ends it. Either way its marker and
// options go with it.
TEST_F(Parts, AMarkerOnAGateThatZombiesDestroyGoesWithTheGate) {
  eng::Instance* gate = place(kind("MetalGate"), {{"life", 0.05}});
  ASSERT_NE(gate, nullptr);
  const eng::Id id = gate->id();
  open_inventory();
  step();
  ASSERT_EQ(offered(), "TAKE REPAIR DESTROY OPEN");
  const auto wings = battle::all_named(w(), "o_it_metgatepart");
  if (wings.empty()) {
    gate->destroy();
  } else {
    for (eng::Instance* wing : wings) {
      battle::set_field_named(*wing, "life", 0.05);
      w().create<battle::o_z01_idle>(wing->x, wing->y);
    }
  }
  for (int i = 0; i < 60 && w().get(id); ++i) step();
  ASSERT_EQ(w().get(id), nullptr);
  step(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(offered(), "");
}

}  // namespace
}  // namespace options_test
