// What shows a blast once its areas are done: the scorch marks lie still,
// then fade by 0.02 a frame and go; the mini nuke's cloud and ring swell and
// fade on their own clocks; a blade bounces off walls by its table and ends
// at its fourth wall.

#include <cmath>
#include <set>

#include "battle/level/level_fixtures.h"
#include "field.h"
#include "items/mines/blast_shows.h"

namespace mines_test {
namespace {

using battle::o_z01_idle;

struct ScorchCase {
  const char* kind;
  int still;     // frames at full alpha, the fading one included
  double scale;  // as drawn
};

void PrintTo(const ScorchCase& c, std::ostream* os) { *os << c.kind; }

class ScorchMark : public Field, public ::testing::WithParamInterface<ScorchCase> {};

// A mark made between two frames: its fade starts with the timer of its
// `still`th frame, and fifty steps of 0.02 take it to 0.
TEST_P(ScorchMark, LiesStillThenFadesOutInFiftyFrames) {
  const ScorchCase& c = GetParam();
  eng::Instance* mark = w().create(eng::Kinds::find(c.kind), 500, 500);
  const eng::Id id = mark->id();
  EXPECT_EQ(mark->image_xscale, c.scale);
  EXPECT_EQ(mark->image_yscale, c.scale);
  step(c.still - 1);
  EXPECT_EQ(mark->image_alpha, 1);
  step();
  EXPECT_NEAR(mark->image_alpha, 0.98, 1e-9);
  step(48);
  ASSERT_TRUE(alive(id));
  EXPECT_NEAR(mark->image_alpha, 0.02, 1e-9);
  step();
  EXPECT_FALSE(alive(id));
}

INSTANTIATE_TEST_SUITE_P(BlastShows, ScorchMark,
                         ::testing::Values(ScorchCase{"o_minedecal", 300, 1},
                                           ScorchCase{"o_twire_decal", 500, 1},
                                           ScorchCase{"o_nukedecal", 500, 2}),
                         [](const auto& row) { return std::string(row.param.kind); });

// The mini nuke's cloud and ring are made in the frame of its blast, which
// is their first step.
class NukeShow : public Field {
 protected:
  long blast = 0;
  eng::Instance* mush = nullptr;
  eng::Instance* ring = nullptr;
  void SetUp() override {
    Field::SetUp();
    placed("object_item_mininuke", 600, 600);
    zombie(600, 600);  // sets it off
    ASSERT_TRUE(level->step_until([&] { return count("o_nuke_mush") > 0; }, 20));
    blast = w().frame();
    mush = battle::first_named(w(), "o_nuke_mush");
    ring = battle::first_named(w(), "o_nukering01");
    ASSERT_NE(ring, nullptr);
  }
  // Steps until the frame `n` steps into the show (the blast's frame is 1).
  void to_step(int n) { step(static_cast<int>(blast + n - 1 - w().frame())); }
};

// The cloud swells by 0.5 a frame up to 5, fades from its 31st step by 0.8
// a frame and so is gone in its 32nd.
TEST_F(NukeShow, TheCloudSwellsToFiveAndGoesOnItsSecondFadingFrame) {
  const eng::Id id = mush->id();
  EXPECT_DOUBLE_EQ(mush->image_xscale, 1.5);
  to_step(8);
  EXPECT_DOUBLE_EQ(mush->image_xscale, 5);
  to_step(30);
  EXPECT_DOUBLE_EQ(mush->image_xscale, 5) << "and stays at 5";
  EXPECT_EQ(mush->image_alpha, 1);
  EXPECT_EQ(mush->image_index, 0) << "settled on its first picture";
  EXPECT_EQ(mush->image_speed, 0);
  to_step(31);
  ASSERT_TRUE(alive(id));
  EXPECT_NEAR(mush->image_alpha, 0.2, 1e-9);
  to_step(32);
  EXPECT_FALSE(alive(id));
}

// The ring widens by 0.05 a frame, fades from its 41st step by 0.02 a frame
// and goes in its 90th, at scale 5.5.
TEST_F(NukeShow, TheRingWidensAndGoesInItsNinetiethStepAtFiveAndAHalf) {
  const eng::Id id = ring->id();
  EXPECT_DOUBLE_EQ(ring->image_xscale, 1.05);
  to_step(40);
  EXPECT_EQ(ring->image_alpha, 1);
  to_step(41);
  EXPECT_NEAR(ring->image_alpha, 0.98, 1e-9);
  to_step(89);
  ASSERT_TRUE(alive(id));
  EXPECT_NEAR(ring->image_xscale, 5.45, 1e-9);
  to_step(90);
  EXPECT_FALSE(alive(id));
}

// --- blades ---

class Blades : public Field {
 protected:
  // A wall block large enough that a blade inside it stays inside for a few
  // frames.
  eng::Instance* wall(double x, double y) {
    eng::Instance* block = w().create<battle::object_coll02>(x, y);
    block->image_xscale = 8;
    block->image_yscale = 8;
    return block;
  }
  items::o_blade* blade(double x, double y, double angle) {
    auto* b = w().create<items::o_blade>(x, y);
    b->image_angle = angle;
    return b;
  }
  double centre_x(const eng::Instance& in) { return (in.bbox().left + in.bbox().right) / 2; }
  double centre_y(const eng::Instance& in) { return (in.bbox().top + in.bbox().bottom) / 2; }
};

struct BounceCase {
  double angle;
  std::set<double> after;
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << "at " << c.angle; }

class Bounce : public Blades, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, AWallTurnsABladeByTheTableAndUsesABounce) {
  const BounceCase& c = GetParam();
  for (int seed = 0; seed < 6; ++seed) {
    w().random().set_fixed_seed(seed);
    const eng::Instance* block = wall(1000, 200 + 300 * seed);
    items::o_blade* b = blade(centre_x(*block), centre_y(*block), c.angle);
    step();
    EXPECT_EQ(c.after.count(b->image_angle), 1u) << c.angle << " became " << b->image_angle;
    EXPECT_EQ(b->hitAmount, 2);
    b->destroy();
  }
}

INSTANTIATE_TEST_SUITE_P(BlastShows, Bounce,
                         ::testing::Values(BounceCase{90, {270, 225, 315}},
                                           BounceCase{270, {45, 90, 135}}, BounceCase{135, {45}},
                                           BounceCase{45, {135}}, BounceCase{225, {315}},
                                           BounceCase{315, {225}}));

// Three bounces, and the next step on a wall ends it; a zombie on the wall
// with it is left alive, since the wall comes first.
TEST_F(Blades, ABladeEndsAtItsFourthWallAndSparesAZombieThere) {
  const eng::Instance* block = wall(1000, 1000);
  o_z01_idle* z = zombie(centre_x(*block), centre_y(*block));
  items::o_blade* b = blade(centre_x(*block), centre_y(*block), 135);
  const eng::Id id = b->id();
  for (int bounce = 1; bounce <= 3; ++bounce) {
    step();
    ASSERT_TRUE(alive(id));
    EXPECT_EQ(b->hitAmount, 3 - bounce);
    EXPECT_EQ(b->image_angle, bounce % 2 ? 45 : 135);
  }
  step();
  EXPECT_FALSE(alive(id));
  EXPECT_GT(z->zomb01health, 0);
}

}  // namespace
}  // namespace mines_test
