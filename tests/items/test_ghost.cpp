// The placement ghost of every placed kind, in a new game: it rides its
// ring offset in front of the select ring (a turn shows one frame late), is
// tinted by its tint check over its own blocking set, and goes when the
// selection ends unplaced.

#include <cmath>

#include "battle/horde/zombie.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/geometry.h"
#include "kind_table.h"
#include "placed_fixture.h"

namespace {

using items_test::Blocks;
using items_test::Kind;
using items_test::kKinds;
using items_test::Placing;

constexpr int kTint = 6;  // the tint check's countdown

// Each test below runs once for each row of kKinds, and GetParam() is that row: name, offset (d,
// added), install flag and blocking set. A new kind in the table is therefore held to these tests
// without further code here.
class EveryKind : public items_test::Placing, public ::testing::WithParamInterface<Kind> {
 protected:
  // Turns the kind's polar offset into a point: d px from the ring at `angle` plus the kind's own
  // `added` degrees. The sine is subtracted because y grows downwards. With d = 20, added = 0 and
  // angle = 90 the ghost is due at the ring's x and 20 px above it. The tolerance absorbs
  // rounding, since cos(90°) does not come out as exactly 0 in floating point.
  void expect_at_offset(eng::Instance& g, double angle) {
    const Kind& k = GetParam();
    const double a = (angle + k.added) * eng::kPi / 180;
    EXPECT_NEAR(g.x, ring()->x + k.d * std::cos(a), 1e-6) << k.name;
    EXPECT_NEAR(g.y, ring()->y - k.d * std::sin(a), 1e-6) << k.name;
  }
};

TEST_P(EveryKind, RidesItsOffsetAheadOfTheRingAndFollowsATurnOneFrameLate) {
  eng::Instance* g = ghost(GetParam().name);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(field(*g, "placed"), 0);
  EXPECT_EQ(field(*g, "touched"), 0);
  EXPECT_EQ(field(*g, GetParam().flag), 0);
  level.step();
  // The later turn to 0 proves something only if the ring starts from another angle, so the test
  // stops here if it does not.
  ASSERT_EQ(ring()->image_angle, 90);
  expect_at_offset(*g, 90);

  // The ghost's image angle and its direction are checked separately below, so the soldier is
  // turned in both.
  soldier()->image_angle = 0;
  soldier()->set_direction(0);
  level.step();
  EXPECT_EQ(g->image_angle, 0) << "the ghost has the ring's new angle";
  EXPECT_EQ(g->direction(), 0);
  // In the frame of the turn the ghost already carries the new angle, but its position is still
  // worked out from the old 90. The next frame brings it to the offset for 0.
  expect_at_offset(*g, 90);
  level.step();
  expect_at_offset(*g, 0);
}

TEST_P(EveryKind, TurnsRedOverItsBlockingSetAndWhiteOnceClear) {
  eng::Instance* g = ghost(GetParam().name);
  level.step();
  g->alarm[kTint] = 1;  // as the panel arms it while PLACE and CANCEL stand
  level.step();
  EXPECT_EQ(g->image_blend, eng::c_white);

  // A soldier belongs to every blocking set.
  battle::object_sol_idle* other = w().create<battle::object_sol_idle>(g->x, g->y);
  // Armed by hand again, so that the check falls in the very next step and not at the end of some
  // longer countdown.
  g->alarm[kTint] = 1;
  level.step();
  // Kinds without a blocking set leave here, because the assertions on the red tint and on the
  // running alarm do not hold for them.
  if (GetParam().blocks == Blocks::kNothing) {
    EXPECT_EQ(g->image_blend, eng::c_white) << "no tint check: never red";
    return;
  }
  EXPECT_EQ(g->image_blend, eng::c_red);
  // The wait for white below depends on this: nothing in the test arms the alarm again after the
  // soldier is destroyed.
  EXPECT_GT(g->alarm[kTint], 0) << "a red ghost checks again by itself";
  other->destroy();
  level.step(2);
  EXPECT_EQ(g->image_blend, eng::c_white) << "two frames after the way is clear";
}

// Two instances of one kind differ only in `placed`, so when the selection ends, that flag alone
// decides which of them goes.
TEST_P(EveryKind, AGhostGoesWhenTheSelectionEndsAPlacedItemStays) {
  eng::Instance* g = ghost(GetParam().name);
  eng::Instance* placed = ghost(GetParam().name);
  level.step();
  set(*placed, "placed", 1);
  // The ids are taken while both instances live. After the removal the ghost is looked up by id,
  // as its pointer may no longer be used.
  const eng::Id ghost_id = g->id(), placed_id = placed->id();
  level.step();
  EXPECT_NE(w().get(ghost_id), nullptr) << "kept while the cell is selected";
  level.globals().itemselected = 0;
  level.step();
  EXPECT_EQ(w().get(ghost_id), nullptr);
  EXPECT_NE(w().get(placed_id), nullptr);
}

TEST_P(EveryKind, AGhostIsDrawnOverTheFiguresAndGoesDownAmongTheItemsOncePlaced) {
  eng::Instance* g = ghost(GetParam().name);
  level.step();
  const int zombies = eng::Kinds::get(eng::kind_id<battle::o_z01_idle>()).defaults.depth;
  EXPECT_LT(g->depth, zombies) << "lower depths are drawn in front";
  const eng::Id id = g->id();
  set(*g, "placed", 1);
  level.step();
  // Fetched again by id because committing can change the instance's kind, as a turret ghost
  // becomes its body. The expected depth is for that reason read from the kind it has now.
  eng::Instance* item = w().get(id);
  EXPECT_EQ(item->depth, eng::Kinds::get(item->kind()).defaults.depth);
  EXPECT_GT(item->depth, zombies);
}

// The soldier is moved after the ring is destroyed, which shows that the ghost does not fall back
// on following him.
TEST_P(EveryKind, WithTheRingGoneAGhostStaysPut) {
  eng::Instance* g = ghost(GetParam().name);
  level.step();
  const double x = g->x, y = g->y;
  battle::object_sol_idle* s = soldier();
  ring()->destroy();
  s->x += 100;
  level.step();
  EXPECT_EQ(g->x, x);
  EXPECT_EQ(g->y, y);
}

// The kind's name becomes part of the test's name, so names in kKinds must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlacedKinds, EveryKind, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

// The sets differ in what they leave out.
class Sets : public items_test::Placing {
 protected:
  // Is the ghost of `kind` red over what `make` puts where it stands?
  template <class Make>
  bool red_over(const char* kind, Make make) {
    // One step lets the ghost take its place at the ring before `make` is given that position. The
    // alarm then forces a single check in the next step.
    eng::Instance* g = ghost(kind);
    level.step();
    eng::Instance* thing = make(g->x, g->y);
    g->alarm[kTint] = 1;
    level.step();
    // Read before the blocker goes, since a red ghost left to itself would turn white again. The
    // clean-up and the last step let several calls follow one another in a test.
    const bool red = g->image_blend == eng::c_red;
    thing->destroy();
    g->destroy();
    level.step();
    return red;
  }
  eng::Instance* zombie(double x, double y) {
    auto* z = w().create<battle::o_z01_idle>(x, y);
    // Enough health to outlast the test: red_over destroys the zombie through its pointer, so it
    // has to be alive until then.
    z->zomb01health = 1e9;
    return z;
  }
  eng::Instance* bricks(double x, double y) {
    // Both flags are set by hand so that the bricks stand as an item already set down and not as a
    // ghost.
    eng::Instance* b = w().create(eng::Kinds::find("o_it_brick"), x, y);
    set(*b, "placed", 1);
    set(*b, "deductwirefence", 1);
    return b;
  }
  eng::Instance* wall(double x, double y) { return w().create<battle::object_coll01>(x, y); }
};

TEST_F(Sets, ZombiesBlockBarriersAndMostWideKindsButNotTheCommonSetOrTheArrowTurret) {
  auto z = [this](double x, double y) { return zombie(x, y); };
  EXPECT_TRUE(red_over("object_item_woodspike", z));
  EXPECT_TRUE(red_over("object_item_turrent", z));
  EXPECT_TRUE(red_over("object_it_gas", z));
  EXPECT_TRUE(red_over("o_it_wrench", z));
  EXPECT_FALSE(red_over("object_item_mine", z));
  EXPECT_FALSE(red_over("object_item_arrturrent", z));
}

// Together with the zombie test this shows that neither set contains the other: gas is blocked by
// zombies but not by bricks, the mine by bricks but not by zombies.
TEST_F(Sets, AGasGhostOverAnotherItemStaysWhite) {
  auto b = [this](double x, double y) { return bricks(x, y); };
  EXPECT_FALSE(red_over("object_it_gas", b));
  EXPECT_TRUE(red_over("object_item_mine", b));
  EXPECT_TRUE(red_over("o_it_wrench", b));
}

TEST_F(Sets, ASupplyGhostOverAWallStaysWhite) {
  auto wl = [this](double x, double y) { return wall(x, y); };
  EXPECT_FALSE(red_over("o_it_cash", wl));
  EXPECT_TRUE(red_over("object_it_gas", wl));
  EXPECT_TRUE(red_over("object_item_mine", wl));
}

// The same wall turns gas and mine ghosts red in the test above, so white here is due to the
// ghost's kind and not to a blocker without effect.
TEST_F(Sets, FixedTurretsAndTheWireAreNeverRed) {
  auto wl = [this](double x, double y) { return wall(x, y); };
  EXPECT_FALSE(red_over("object_item_lazerturrent", wl));
  EXPECT_FALSE(red_over("object_it_DemoWire", wl));
}

TEST_F(Sets, SmallItemsBlockOnlyTheWideSet) {
  auto mine = [this](double x, double y) {
    eng::Instance* m = w().create(eng::Kinds::find("object_item_mine"), x, y);
    set(*m, "placed", 1);
    set(*m, "deductmine", 1);
    return m;
  };
  EXPECT_TRUE(red_over("object_item_droidbug", mine));
  EXPECT_FALSE(red_over("object_item_woodspike", mine));
}

// The zombie is not removed after the commit, so the return to white comes from placing the item
// and not from a cleared way.
TEST_F(Sets, ABarrierCommittedWhileRedOverAZombieIsSetDownUntinted) {
  eng::Instance* g = ghost("object_item_woodspike");
  level.step();
  zombie(g->x, g->y);
  g->alarm[kTint] = 1;
  level.step();
  ASSERT_EQ(g->image_blend, eng::c_red) << "red, yet PLACE stays: zombies are not in its way";
  set(*g, "placed", 1);
  level.step(3);
  EXPECT_EQ(g->image_blend, eng::c_white);
}

// A sticky bomb ghost that a zombie has taken stops following the ring.
TEST_F(Placing, AStickyBombGhostTakenByAZombieStaysWhereItWas) {
  eng::Instance* g = ghost("object_it_StickBomb");
  level.step();
  auto* z = w().create<battle::o_z01_idle>(g->x, g->y);
  z->zomb01health = 1e9;
  level.step();
  ASSERT_EQ(static_cast<battle::StickBomb*>(g)->target, z->id());
  // Taken after the zombie has become the target, so whatever the bomb did in that frame is
  // already part of the position it must keep.
  const double x = g->x, y = g->y;
  soldier()->x -= 60;
  // Two frames, because a turn reaches a following ghost one frame late and a shorter wait could
  // miss a late move.
  level.step(2);
  EXPECT_EQ(g->x, x);
  EXPECT_EQ(g->y, y);
}

}  // namespace
