// The saw fan: spun by the rules table, one life and one cutting area per
// frame of zombie contact, broken at no life left.

#include "bots_fixture.h"

namespace {

using namespace bots_test;
using battle::o_sawfanradius;
using battle::o_z01_idle;
using items::o_it_sawfan;

class SawFan : public Bots {
 protected:
  o_it_sawfan* fan() {
    o_it_sawfan* f = put<o_it_sawfan>(kYardX, kYardY);
    step();  // installed
    return f;
  }
};

TEST_F(SawFan, TurnsFortyDegreesAFrameWithItsAngleAFrameBehind) {
  o_it_sawfan* f = fan();
  const double dir = f->direction();
  step();
  EXPECT_NEAR(f->direction(), dir + 40, 1e-9);
  EXPECT_NEAR(f->image_angle, dir, 1e-9);
}

TEST_F(SawFan, AZombieForOneFrameCostsOneLifeAndMakesOneCutThatLastsTwoFrames) {
  o_it_sawfan* f = fan();
  o_z01_idle* z = standing_zombie(f->x, f->y);
  step();
  EXPECT_EQ(f->life, 10) << "the loss comes a frame later";
  z->move_to(f->x + 300, f->y);
  step();
  EXPECT_EQ(f->life, 9);
  EXPECT_EQ(w().count<o_sawfanradius>(), 1);
  step();
  EXPECT_EQ(w().count<o_sawfanradius>(), 1);
  step();
  EXPECT_EQ(w().count<o_sawfanradius>(), 0);
  EXPECT_EQ(f->life, 9);
}

TEST_F(SawFan, ItsCutBlastsAZombieThatTouchesOnlyTheCut) {
  o_it_sawfan* f = fan();
  o_z01_idle* z = standing_zombie(f->x, f->y);
  step();
  z->destroy();
  // A second one just off the fan, inside the cut.
  z = zombie_right_of(*f, 2);
  ASSERT_EQ(w().overlapping<o_it_sawfan>(*z), nullptr);
  const eng::Id id = z->id();
  step(3);
  EXPECT_EQ(w().get(id), nullptr);
}

TEST_F(SawFan, ManyZombiesStillCostOneLifeAFrameAndTenFramesBreakIt) {
  o_it_sawfan* f = fan();
  const eng::Id id = f->id();
  for (int frame = 0; frame < 10; ++frame) {
    // Fresh zombies each frame: the blasted ones burst a frame on.
    standing_zombie(f->x, f->y);
    standing_zombie(f->x + 4, f->y);
    step();
    if (frame > 0) {
      EXPECT_EQ(f->life, 10 - frame);
    }
  }
  step();
  EXPECT_EQ(w().get(id), nullptr) << "broken in the frame of its tenth loss";
  EXPECT_TRUE(w().exists<o_sawfanradius>()) << "that frame still cut";
}

TEST_F(SawFan, AGhostCarriedIntoAZombieNeitherCutsNorWears) {
  level.globals().itemselected = 1;
  o_it_sawfan* ghost = w().create<o_it_sawfan>(kYardX, kYardY);
  standing_zombie(ghost->x, ghost->y);
  step(5);
  EXPECT_EQ(ghost->life, 10);
  EXPECT_FALSE(w().exists<o_sawfanradius>());
}

}  // namespace
