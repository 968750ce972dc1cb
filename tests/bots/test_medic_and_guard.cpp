// The medic bot heals the first soldier and the guard bot guards its owner,
// in the open and with the colony wall in the way.

#include "battle/squad/soldier_death.h"
#include "bots_fixture.h"

namespace {

using namespace bots_test;
using battle::o_z01_idle;
using battle::object_sol_idle;
using items::o_GuardbotAmmo;
using items::o_medInjection;
using items::object_item_guardbug;
using items::object_item_medicbug;

using MedicBot = Bots;

// From 55, five darts of ten would make 105, so the fifth is cut to 100 and 5 of the 10 darts
// remain. The hundred frames afterwards would be time for several more darts if the bot did not
// drop its target.
TEST_F(MedicBot, HealsAHurtSoldierToAHundredWithDartsAndStops) {
  object_sol_idle* s = selected();
  s->life = 55;
  object_item_medicbug* bot = put<object_item_medicbug>(s->x - 120, s->y);
  ASSERT_TRUE(level.step_until([&] { return s->life >= 100; }, 200));
  EXPECT_EQ(s->life, 100) << "ten a dart, held at 100";
  EXPECT_EQ(bot->ammo, 5);
  EXPECT_TRUE(w().exists<battle::o_healupblue>());
  step(100);
  EXPECT_EQ(bot->ammo, 5) << "at full life it shoots no more";
  EXPECT_EQ(bot->target, eng::noone);
  EXPECT_FALSE(w().exists<o_medInjection>());
}

TEST_F(MedicBot, DartsComeEveryTwentyFramesBeforeTheGatesOpenToo) {
  ASSERT_TRUE(w().exists<battle::object_maingateswitch>());
  object_sol_idle* s = selected();
  s->life = 10;
  object_item_medicbug* bot = put<object_item_medicbug>(s->x - 120, s->y);
  step(2);  // one frame to choose him, one to shoot
  EXPECT_EQ(bot->ammo, 9);
  // This ends one frame short of twenty after the first shot. The two frames that follow take it
  // past the interval, and with two darts from a life of 10 he is still hurt.
  step(19);
  EXPECT_EQ(bot->ammo, 9);
  step(2);
  EXPECT_EQ(bot->ammo, 8);
}

// The run is short so that the bot is still beyond 200 when it ends; once within, it would shoot
// and the count of 10 would no longer hold.
TEST_F(MedicBot, WalksUpToAPatientFartherThanTwoHundred) {
  object_sol_idle* s = selected();
  s->life = 50;
  object_item_medicbug* bot = put<object_item_medicbug>(s->x - 400, s->y);
  const double x = bot->x;
  step(10);
  EXPECT_GT(bot->x, x);
  EXPECT_EQ(bot->ammo, 10);
}

// The two stand 110 px apart, well within the 200 at which it shoots, so only the wall can hold
// the darts back. Forty frames would be time for two.
TEST_F(MedicBot, APatientBehindTheWallGetsNoDart) {
  move_selected(kWallOutsideX, kWallY);
  object_sol_idle* s = selected();
  s->life = 50;
  object_item_medicbug* bot = put<object_item_medicbug>(kWallInsideX, kWallY);
  step(40);
  EXPECT_EQ(bot->ammo, 10);
  EXPECT_EQ(s->life, 50);
}

TEST_F(MedicBot, APatientWhoIsGoneLeavesItWithNoTarget) {
  object_sol_idle* s = selected();
  s->life = 50;
  object_item_medicbug* bot = put<object_item_medicbug>(s->x - 120, s->y);
  // Just one frame: the bot has chosen him but not yet shot, so it still has all 10 darts when he
  // goes.
  step();
  ASSERT_EQ(bot->target, s->id());
  // A second soldier, at full life, then the patient goes.
  w().create<object_sol_idle>(s->x, s->y + 300);
  s->destroy();
  step();
  EXPECT_EQ(bot->target, eng::noone);
  // Longer than the twenty frames between darts, so a bot still set on shooting would have done
  // so.
  step(30);
  EXPECT_EQ(bot->ammo, 10) << "the new first soldier is well";
}

// A droid bug's blast leaves an o_mineradius; this one must leave none, and the patient's life
// must not change either way.
TEST_F(MedicBot, OutOfDartsItBlowsUpNearAHurtPatientHealingNothing) {
  object_sol_idle* s = selected();
  s->life = 50;
  object_item_medicbug* bot = put<object_item_medicbug>(s->x - 120, s->y);
  bot->ammo = 0;
  const eng::Id id = bot->id();
  step(3);
  EXPECT_EQ(w().get(id), nullptr);
  EXPECT_EQ(s->life, 50);
  EXPECT_FALSE(w().exists<battle::o_mineradius>());
}

using GuardBot = Bots;

// At 40 px from its owner the bot is within the 50 at which it guards, and the zombie is under 300
// away, so it shoots without walking. Individual_ID is checked before any frame runs, so it has to
// be set when the bot is created.
TEST_F(GuardBot, ShootsTheZombieNearestItsOwnerBeforeTheGatesOpen) {
  object_sol_idle* owner = selected();
  object_item_guardbug* bot = put<object_item_guardbug>(owner->x - 40, owner->y);
  EXPECT_EQ(bot->Individual_ID, owner->Individual_ID);
  o_z01_idle* z = zombie_right_of(*bot, 200);
  step(2);
  EXPECT_EQ(bot->owner, owner->id());
  EXPECT_EQ(bot->ammo, 99);
  EXPECT_EQ(w().count<o_GuardbotAmmo>(), 1);
  step(28);
  EXPECT_EQ(bot->ammo, 97);
  // Three shots have gone by now, but the last may still be in flight, so two hits of 3 are
  // enough.
  EXPECT_GE(lost(*z), 6) << "the bullet group's 3 a shot";
}

// The zombie is 110 px away, well under the 300 limit, so the full ammo after twenty frames is
// down to the wall. In the open the first shot comes within two frames.
TEST_F(GuardBot, TurnsTowardAZombieBehindTheWallAndWaits) {
  move_selected(kWallInsideX, kWallY);
  object_sol_idle* owner = selected();
  object_item_guardbug* bot = put<object_item_guardbug>(owner->x, owner->y + 40);
  o_z01_idle* z = standing_zombie(kWallOutsideX, kWallY + 40);
  step(20);
  EXPECT_EQ(bot->ammo, 100);
  EXPECT_NEAR(bot->image_angle, eng::point_direction(bot->x, bot->y, z->x, z->y), 1e-9);
  EXPECT_EQ(lost(*z), 0);
}

TEST_F(GuardBot, FollowsItsOwnerWhileZombiesAreAboutAndNotOtherwise) {
  object_sol_idle* owner = selected();
  object_item_guardbug* bot = put<object_item_guardbug>(owner->x - 40, owner->y);
  step(2);
  // This leaves the bot 340 px from him, over the 50 at which it guards and under the 1000 at
  // which it gives up following.
  move_selected(owner->x + 300, owner->y);
  const double x = bot->x;
  step(10);
  EXPECT_EQ(bot->x, x) << "no zombie, no walk";
  standing_zombie(kYardX, kYardY + 100);
  step(10);
  EXPECT_GT(bot->x, x + 40);
}

TEST_F(GuardBot, PassesToTheNearestSoldierWhenItsOwnerDies) {
  object_sol_idle* owner = selected();
  object_item_guardbug* bot = put<object_item_guardbug>(owner->x - 40, owner->y);
  standing_zombie(kYardX, kYardY + 100);
  step(2);
  // The heir is made before the owner goes, so there is a soldier to pass to in the next frame.
  // Both ties must move: owner is the instance it follows, and Individual_ID is what a later save
  // would carry.
  object_sol_idle* heir = w().create<object_sol_idle>(owner->x - 200, owner->y);
  owner->destroy();
  step(2);
  EXPECT_EQ(bot->Individual_ID, heir->Individual_ID);
  EXPECT_EQ(bot->owner, heir->id());
}

// The last shot goes in frame 1, the bot still stands after frame 10, and it is gone in frame 11.
// It is looked up by id because the pointer is no good once it has blown up.
TEST_F(GuardBot, BlowsUpTenFramesAfterItsLastShot) {
  object_sol_idle* owner = selected();
  object_item_guardbug* bot = put<object_item_guardbug>(owner->x - 40, owner->y);
  zombie_right_of(*bot, 200);
  bot->ammo = 1;
  const eng::Id id = bot->id();
  step();  // its owner found, the shot goes at once
  ASSERT_EQ(bot->ammo, 0);
  step(9);
  ASSERT_NE(w().get(id), nullptr);
  step();
  EXPECT_EQ(w().get(id), nullptr);
}

}  // namespace
