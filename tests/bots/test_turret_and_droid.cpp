// The turret bot and the droid bug against a zombie in the open and behind
// the colony wall, in both phases.

#include "bots_fixture.h"

namespace {

using namespace bots_test;
using battle::o_z01_idle;
using items::o_BugAmmo;
using items::object_item_droidbug;
using items::object_item_turretbug;

using TurretBot = Bots;

// Shots fall in frames 1, 11 and 21. The steps add up to 1, 10, 11 and 30 frames, so the ammo
// reads 49, 49, 48 and 47; the next shot would be due in frame 31.
TEST_F(TurretBot, ShootsAZombieInTheOpenEveryTenFramesForThreeAShot) {
  open_gates();
  object_item_turretbug* bot = put<object_item_turretbug>(kYardX, kYardY);
  o_z01_idle* z = zombie_right_of(*bot, 150);
  const double x = bot->x;
  step();
  EXPECT_EQ(bot->ammo, 49);
  EXPECT_EQ(w().count<o_BugAmmo>(), 1);
  EXPECT_NEAR(bot->image_angle, 0, 1e-9) << "turned at the zombie";
  step(9);
  EXPECT_EQ(bot->ammo, 49) << "one shot per 10 frames";
  step();
  EXPECT_EQ(bot->ammo, 48);
  step(19);
  EXPECT_EQ(bot->ammo, 47);
  EXPECT_EQ(bot->x, x) << "it stands while it shoots";
  // The first three have landed by now, each the bullet group's 3.
  EXPECT_EQ(lost(*z), 9);
  EXPECT_GE(w().count<battle::o_buls01>(), 3) << "each ends in a dust puff";
}

TEST_F(TurretBot, WalksTowardAZombieBehindTheWallWithoutShooting) {
  open_gates();
  object_item_turretbug* bot = put<object_item_turretbug>(kWallInsideX, kWallY);
  o_z01_idle* z = standing_zombie(kWallOutsideX, kWallY);
  // Guards the setup: the two stand apart, yet nearer than the 200 px at which a bot in the open
  // holds its fire, so too great a distance cannot be why no bullet comes.
  ASSERT_GT(eng::World::distance(*bot, *z), 0);
  ASSERT_LT(eng::World::distance(*bot, *z), 200);
  step(30);
  EXPECT_EQ(bot->ammo, 50);
  EXPECT_FALSE(w().exists<o_BugAmmo>());
  EXPECT_EQ(lost(*z), 0);
}

TEST_F(TurretBot, BacksAwayFromAZombieAtAHundredAndStepsInFromTwoHundred) {
  open_gates();
  object_item_turretbug* near = put<object_item_turretbug>(kYardX, kYardY);
  zombie_right_of(*near, 100);
  const double x = near->x;
  step();
  EXPECT_LT(near->x, x) << "at 100 it backs away";
  EXPECT_EQ(near->ammo, 50);
}

// With the test at 100 this shuts both ends of the firing range: 150 px brings a shot, 100 a step
// back and 200 a step closer, both without a shot.
TEST_F(TurretBot, AtExactlyTwoHundredItStepsInAndHoldsItsFire) {
  open_gates();
  object_item_turretbug* bot = put<object_item_turretbug>(kYardX, kYardY);
  zombie_right_of(*bot, 200);
  const double x = bot->x;
  step();
  EXPECT_GT(bot->x, x);
  EXPECT_EQ(bot->ammo, 50);
}

TEST_F(TurretBot, HoldsStillBeforeTheGatesOpen) {
  object_item_turretbug* bot = put<object_item_turretbug>(kYardX, kYardY);
  // With the gates open this zombie would be shot at in the first frame.
  zombie_right_of(*bot, 150);
  o_z01_idle* far = standing_zombie(kYardX + 500, kYardY);
  (void)far;
  step(30);
  EXPECT_EQ(bot->ammo, 50);
  EXPECT_EQ(bot->x, kYardX);
  EXPECT_EQ(bot->image_speed, 0);
}

TEST_F(TurretBot, ItsLastShotEndsItInAHarmlessExplosion) {
  open_gates();
  object_item_turretbug* bot = put<object_item_turretbug>(kYardX, kYardY);
  o_z01_idle* z = zombie_right_of(*bot, 150);
  bot->ammo = 1;
  // Kept because `bot` may not be used once the instance is gone, while the id can still be looked
  // up.
  const eng::Id id = bot->id();
  // Firing and ending take separate frames: the first brings the ammo from 1 to 0 with the bot
  // still there, the second removes it.
  step();
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(bot->ammo, 0);
  step();
  EXPECT_EQ(w().get(id), nullptr) << "its zombie still 100 to 200 px off";
  EXPECT_FALSE(w().exists<battle::o_mineradius>()) << "no blast area";
  step(10);
  EXPECT_EQ(lost(*z), 3) << "only its last shot hurt the zombie";
  step(2);
  EXPECT_FALSE(w().exists<items::o_TurretBugControl>()) << "the control went with the last bot";
}

using DroidBug = Bots;

TEST_F(DroidBug, RunsAtAZombieInTheOpenAndBlowsItUp) {
  open_gates();
  object_item_droidbug* bug = put<object_item_droidbug>(kYardX, kYardY);
  o_z01_idle* z = zombie_right_of(*bug, 150);
  const eng::Id bug_id = bug->id(), z_id = z->id();
  ASSERT_TRUE(level.step_until([&] { return w().get(bug_id) == nullptr; }, 60));
  EXPECT_TRUE(w().exists<battle::o_mineradius>());
  step(2);
  EXPECT_EQ(w().get(z_id), nullptr) << "the blast tore the zombie apart";
  step(2);
  EXPECT_FALSE(w().exists<items::o_DroidBug_Control>());
}

TEST_F(DroidBug, CannotReachAZombieBehindTheWall) {
  open_gates();
  object_item_droidbug* bug = put<object_item_droidbug>(kWallInsideX, kWallY);
  o_z01_idle* z = standing_zombie(kWallOutsideX, kWallY);
  const eng::Id id = bug->id();
  // As long as the run in the open is allowed to take, so slowness does not explain why the bug is
  // still there.
  step(60);
  EXPECT_NE(w().get(id), nullptr);
  EXPECT_EQ(lost(*z), 0);
  EXPECT_LT(bug->bbox().right, 1408 + 1) << "still inside the wall";
}

TEST_F(DroidBug, WaitsBeforeTheGatesOpenButAZombieThatWalksIntoItSetsItOff) {
  object_item_droidbug* bug = put<object_item_droidbug>(kYardX, kYardY);
  zombie_right_of(*bug, 150);
  const eng::Id id = bug->id();
  step(30);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(bug->x, kYardX);
  // A gap of 1 px sets it off within one frame, although it sat still for thirty with a zombie at
  // 150.
  zombie_right_of(*bug, 1);
  step();
  EXPECT_EQ(w().get(id), nullptr);
  EXPECT_TRUE(w().exists<battle::o_mineradius>());
}

TEST_F(DroidBug, AGhostTouchedByAZombieDoesNotBlow) {
  // The selection is set before the bug is created, so that it comes into the level as a ghost.
  level.globals().itemselected = 1;
  auto* ghost = w().create<object_item_droidbug>(kYardX, kYardY);
  standing_zombie(ghost->x, ghost->y);
  const eng::Id id = ghost->id();
  step(3);
  EXPECT_NE(w().get(id), nullptr);
  EXPECT_FALSE(w().exists<battle::o_mineradius>());
}

}  // namespace
