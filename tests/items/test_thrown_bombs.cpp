// The lava bomb and the grenade, thrown from the selected soldier along the
// ring's facing: the lava bomb blows on the frame after it hits something
// or after 20 frames, the grenade lies where it hit and blows after 60; the
// blow ends the selection and clears the soldiers' latches.

#include "battle/rules/placed_stubs.h"
#include "placed_fixture.h"

namespace {

using items_test::Placing;

class Thrown : public Placing {
 protected:
  void SetUp() override {
    Placing::SetUp();
    soldier()->image_angle = 0;
    soldier()->set_direction(0);
    level.step();
  }
  // Bricks placed `ahead` px in front of the soldier.
  void bricks_ahead(double ahead) {
    eng::Instance* b =
        w().create(eng::Kinds::find("o_it_brick"), soldier()->x + ahead, soldier()->y);
    set(*b, "placed", 1);
    set(*b, "deductwirefence", 1);
  }
  eng::Instance* do_throw(const char* kind, const char* latch) {
    set(*soldier(), latch, 1);  // as the placement timer leaves it
    return w().create(eng::Kinds::find(kind), soldier()->x, soldier()->y);
  }
  bool blast_at(double x) {
    for (battle::o_mineradius* m : w().all<battle::o_mineradius>()) {
      if (m->x == x) return true;
    }
    return false;
  }
};

// Made here between frames, the bomb first moves in the next frame; thrown
// by the placement timer it also moves in the frame of the throw, one step
// more: 200 px.
TEST_F(Thrown, ALavaBombThatHitsNothingBlowsAfter20Frames) {
  const double x0 = soldier()->x;
  eng::Instance* bomb = do_throw("object_it_LavaBomb", "lavbombmade");
  const eng::Id id = bomb->id();
  EXPECT_EQ(bomb->speed(), 10);
  EXPECT_EQ(bomb->direction(), 0);
  level.step(19);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(level.globals().itemselected, 1) << "the selection lasts the flight";
  level.step();
  EXPECT_EQ(w().get(id), nullptr);
  EXPECT_TRUE(blast_at(x0 + 190));
  EXPECT_EQ(level.globals().itemselected, 0);
  EXPECT_EQ(field(*soldier(), "lavbombmade"), 0);
  EXPECT_GE(sounds("snd_mineexplosion"), 1);
}

TEST_F(Thrown, ALavaBombBlowsOnTheFrameAfterItReachesAnItem) {
  bricks_ahead(50);
  eng::Instance* bomb = do_throw("object_it_LavaBomb", "lavbombmade");
  const eng::Id id = bomb->id();
  int frames = 0;
  while (w().get(id) && frames < 20) {
    level.step();
    ++frames;
  }
  ASSERT_LT(frames, 20) << "it met the bricks";
  EXPECT_EQ(level.globals().itemselected, 0);
  EXPECT_FALSE(w().all<battle::o_mineradius>().empty());
}

TEST_F(Thrown, AGrenadeLiesWhereItHitAndBlows60FramesAfterTheThrow) {
  bricks_ahead(50);
  eng::Instance* grenade = do_throw("o_it_grenade", "gren_amountmade");
  const eng::Id id = grenade->id();
  level.step(10);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(grenade->speed(), 0) << "stopped at the bricks";
  const double x = grenade->x;
  level.step(49);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(grenade->x, x);
  level.step();
  EXPECT_EQ(w().get(id), nullptr);
  EXPECT_TRUE(blast_at(x));
  EXPECT_EQ(field(*soldier(), "gren_amountmade"), 0);
}

TEST_F(Thrown, TheBlastAreaLasts30Frames) {
  do_throw("object_it_LavaBomb", "lavbombmade");
  level.step(20);
  ASSERT_EQ(w().count<battle::o_mineradius>(), 1);
  level.step(29);
  EXPECT_EQ(w().count<battle::o_mineradius>(), 1);
  level.step();
  EXPECT_EQ(w().count<battle::o_mineradius>(), 0);
}

}  // namespace
