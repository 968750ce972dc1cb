// Fences and walls under zombies: the wear of each kind, at most once a
// frame however many press on it, the damage look by life, the end at life
// 0, and the harm that spikes and barbed wire do back.

#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "field.h"

namespace mines_test {
namespace {

using battle::o_z01_idle;

class Barriers : public Field {
 protected:
  // A zombie just clear of the barrier's outline on its front (side +1) or
  // back (-1), facing it: the outline moved 5 px that way overlaps it.
  o_z01_idle* pressing(eng::Instance& b, int side) {
    o_z01_idle* z = zombie(b.x, b.y, side > 0 ? 180 : 0);
    const double half = (z->bbox().right - z->bbox().left) / 2;
    z->x = side > 0 ? b.bbox().right + 2 + half : b.bbox().left - 2 - half;
    EXPECT_FALSE(w().overlapping_at(b.kind(), *z, z->x, z->y)) << "clear of the barrier itself";
    return z;
  }
};

struct WearCase {
  const char* kind;
  double wear;
  bool back_counts;
};

class Wear : public Barriers, public ::testing::WithParamInterface<std::tuple<WearCase, int>> {};

TEST_P(Wear, LosesItsWearOncePerFrameHoweverManyZombiesPress) {
  const auto& [c, zombies] = GetParam();
  eng::Instance* b = placed(c.kind, 500, 500);
  for (int k = 0; k < zombies; ++k) pressing(*b, c.back_counts && k % 2 ? -1 : 1);
  step(3);
  const double before = field(*b, "life");
  step();
  EXPECT_NEAR(before - field(*b, "life"), c.wear, 1e-9);
  step(4);
  EXPECT_NEAR(before - field(*b, "life"), 5 * c.wear, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Barriers, Wear,
    ::testing::Combine(::testing::Values(WearCase{"object_item_wirefence", 0.2, true},
                                         WearCase{"object_item_barbedfence", 0.5, true},
                                         WearCase{"o_it_brick", 0.5, true},
                                         WearCase{"o_it_woodwall", 5, true},
                                         WearCase{"o_it_cemwall", 0.05, true},
                                         WearCase{"object_item_woodspike", 0.7, false}),
                       ::testing::Values(1, 3, 10)));

TEST_F(Barriers, AZombieAtTheBackOfAWoodSpikeNeitherWearsItNorIsCut) {
  eng::Instance* spike = placed("object_item_woodspike", 500, 500);
  o_z01_idle* z = pressing(*spike, -1);
  z->image_angle = 0;  // facing the spike from behind
  step(10);
  EXPECT_EQ(field(*spike, "life"), 100);
  EXPECT_EQ(z->zomb01health, 15);
}

TEST_F(Barriers, AWoodWallLastsTwentyFramesAndGoesInTheNext) {
  eng::Instance* wall = placed("o_it_woodwall", 500, 500);
  const eng::Id id = wall->id();
  pressing(*wall, 1);
  pressing(*wall, -1);
  step(20);
  ASSERT_TRUE(alive(id));
  EXPECT_NEAR(field(*wall, "life"), 0, 1e-9);
  step();
  EXPECT_FALSE(alive(id));
  EXPECT_EQ(w().count<battle::o_msprk01>(), 1);
}

TEST_F(Barriers, ACementWallTakesTwoThousandFramesOfPressing) {
  eng::Instance* wall = placed("o_it_cemwall", 500, 500);
  const eng::Id id = wall->id();
  pressing(*wall, 1);
  step(2000);
  EXPECT_TRUE(alive(id));
  step();
  EXPECT_FALSE(alive(id)) << "2000 losses of 0.05 count as 0";
}

struct BandCase {
  const char* kind;
  double life;
  double frame;
};

class Bands : public Barriers, public ::testing::WithParamInterface<BandCase> {};

TEST_P(Bands, TheDamageEventShowsTheFrameOfTheLife) {
  const BandCase& c = GetParam();
  eng::Instance* b = placed(c.kind, 500, 500);
  battle::set_field_named(*b, "life", c.life);
  b->alarm[0] = 1;
  step();
  EXPECT_EQ(b->image_index, c.frame);
}

INSTANTIATE_TEST_SUITE_P(Barriers, Bands,
                         ::testing::Values(BandCase{"object_item_wirefence", 100, 0},
                                           BandCase{"object_item_wirefence", 90, 1},
                                           BandCase{"object_item_wirefence", 45, 3},
                                           BandCase{"object_item_wirefence", 20, 5},
                                           BandCase{"object_item_barbedfence", 10.5, 5},
                                           BandCase{"object_item_barbedfence", 10, 6},
                                           BandCase{"object_item_woodspike", 90.7, 1},
                                           BandCase{"o_it_brick", 60, 3},
                                           BandCase{"o_it_woodwall", 30, 4},
                                           BandCase{"o_it_cemwall", 25, 3},
                                           BandCase{"o_it_cemwall", 20, 4}));

// Every band of every look, at both its ends: a band holds its upper bound
// and leaves its lower one to the next frame. `lower` lists each frame's
// lower bound, frame 0 first.
struct LookCase {
  const char* kind;
  std::vector<double> lower;
  double worn_by_itself = 0;  // the wood spike wears itself in its own event
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.kind; }

class Looks : public Barriers, public ::testing::WithParamInterface<LookCase> {};

TEST_P(Looks, EachBandHoldsItsUpperBoundAndNotItsLower) {
  const LookCase& c = GetParam();
  eng::Instance* b = w().create(eng::Kinds::find(c.kind), 500, 500);
  battle::set_field_named(*b, "placed", 1);  // a wing or a leaf has no such field
  const auto frame_at = [&](double life) {
    battle::set_field_named(*b, "life", life + c.worn_by_itself);
    b->alarm[0] = 1;
    step();
    return b->image_index;
  };
  EXPECT_EQ(frame_at(100), 0);
  for (size_t k = 0; k < c.lower.size(); ++k) {
    const double bound = c.lower[k];
    EXPECT_EQ(frame_at(bound + 0.001), k) << "just above " << bound;
    if (bound > 0) {
      EXPECT_EQ(frame_at(bound), k + 1) << "at " << bound;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Barriers, Looks,
    ::testing::Values(LookCase{"object_item_woodspike", {90, 80, 60, 40, 20, 10, 0}, 0.7},
                      LookCase{"object_item_barbedfence", {90, 80, 60, 40, 20, 10, 0}},
                      LookCase{"object_item_wirefence", {90, 70, 50, 40, 20, 0}},
                      LookCase{"o_it_brick", {90, 80, 60, 40, 20, 0}},
                      LookCase{"o_it_woodwall", {90, 70, 50, 30, 0}},
                      LookCase{"o_it_cemwall", {90, 70, 50, 20, 0}},
                      LookCase{"o_it_metgatepart", {90, 80, 60, 40, 20, 0}},
                      LookCase{"o_it_metdoorpart", {90, 80, 60, 40, 20, 0}}),
    [](const auto& row) { return std::string(row.param.kind); });

TEST_F(Barriers, TwoPressedSpikesCutAZombieWithASpikeAheadOfItTwice) {
  eng::Instance* a = placed("object_item_woodspike", 500, 500);
  eng::Instance* b = placed("object_item_woodspike", 500, 800);
  o_z01_idle* za = pressing(*a, 1);
  pressing(*b, 1);
  step(2);
  const double before = za->zomb01health;
  step();
  EXPECT_NEAR(before - za->zomb01health, 2 * 0.3, 1e-9);
  EXPECT_GE(w().count<battle::o_blooddrops01>(), 1);
}

TEST_F(Barriers, APressedBarbedFenceCutsEveryZombieAgainstIt) {
  eng::Instance* fence = placed("object_item_barbedfence", 500, 500);
  pressing(*fence, 1);
  o_z01_idle* against = zombie(500, 500);
  step(2);
  const double before = against->zomb01health;
  step();
  EXPECT_NEAR(before - against->zomb01health, 0.8, 1e-9);
}

TEST_F(Barriers, ZombiesPressingOnABarbedFenceFromEitherSideAreCutByIt) {
  eng::Instance* fence = placed("object_item_barbedfence", 500, 500);
  o_z01_idle* front = pressing(*fence, 1);
  o_z01_idle* back = pressing(*fence, -1);
  o_z01_idle* clear = zombie(500, 700);
  step(2);
  const double before = front->zomb01health;
  step();
  EXPECT_NEAR(before - front->zomb01health, 0.8, 1e-9);
  EXPECT_NEAR(before - back->zomb01health, 0.8, 1e-9);
  EXPECT_EQ(clear->zomb01health, 15);
}

// A zombie running at the soldier into a row of barriers across its way.
class CuttingRow : public Barriers, public ::testing::WithParamInterface<const char*> {};

TEST_P(CuttingRow, CutsDownAZombieThatRunsIntoIt) {
  for (int k = 0; k < 11; ++k) placed(GetParam(), kSoldierX - 250 + 50 * k, kSoldierY - 100, 90);
  o_z01_idle* z = w().create<o_z01_idle>(kSoldierX, kSoldierY - 400);
  const eng::Id id = z->id();
  step(150);
  EXPECT_EQ(w().get_as<o_z01_idle>(id), nullptr) << "still standing after 150 frames";
}

INSTANTIATE_TEST_SUITE_P(Barriers, CuttingRow,
                         ::testing::Values("object_item_woodspike", "object_item_barbedfence"));

TEST_F(Barriers, AGhostDoesNotWear) {
  battle::globals(w()).itemselected = 1;
  eng::Instance* ghost = w().create(eng::Kinds::find("object_item_wirefence"), 500, 500);
  pressing(*ghost, 1);
  step(5);
  EXPECT_EQ(field(*ghost, "life"), 100);
}

}  // namespace
}  // namespace mines_test
