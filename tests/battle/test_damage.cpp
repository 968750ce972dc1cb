// The rules table's damage pass: what each projectile takes off a zombie and
// how often, a burst that kills, the sniper's bullet, where bullets stop, and
// the pass's upkeep of the door, the knife slashes and the smoke spawner.

#include <set>
#include <string>

#include "battle/effects/ambient_smoke.h"
#include "battle/effects/effects.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "combat_fixture.h"

namespace {

using namespace battle;
using combat_test::Combat;

struct HitRow {
  const char* kind;
  double first_frame;   // health after the first frame three of them lie on it
  double second_frame;  // and after the next
  bool removed;         // gone with a dust puff on the hit
};

class Hits : public Combat, public ::testing::WithParamInterface<HitRow> {};

TEST_P(Hits, AZombieTakesAHitOnceAFrameHoweverManyTouchIt) {
  const HitRow& row = GetParam();
  o_z01_idle* z = frozen_zombie(300, 1400);
  const eng::KindId kind = eng::Kinds::find(row.kind);
  for (int i = 0; i < 3; ++i) w().create(kind, z->x - 4 + 4 * i, z->y)->set_speed(0);
  const int dust = w().count<o_buls01>();
  step();
  EXPECT_EQ(z->zomb01health, row.first_frame);
  EXPECT_EQ(z->shot, 1);
  EXPECT_TRUE(w().exists<o_ranblood01>());
  EXPECT_EQ(w().count<o_buls01>() > dust, row.removed);
  EXPECT_EQ(battle::exists_named(w(), row.kind), !row.removed);
  step();
  EXPECT_EQ(z->zomb01health, row.second_frame);
}

// A pellet or handgun bullet belongs to the bullet group: its own damage and
// the group's 3 in the frame it strikes, and it ends there.
INSTANTIATE_TEST_SUITE_P(Projectiles, Hits,
                         ::testing::Values(HitRow{"o_assaultbullet", 12, 9, false},
                                           HitRow{"o_shotbullet", 7, 7, true},
                                           HitRow{"o_hgunbullet", 7, 7, true},
                                           HitRow{"o_knifslas", 12, 9, false}),
                         [](const ::testing::TestParamInfo<HitRow>& row_info) {
                           return std::string(row_info.param.kind);
                         });

// The zombie stands 60 pixels to the soldier's right: each bullet lies on it
// for the two frames after the one it was fired in, so five hits of 3 take
// three bullets, and the third bullet's first hit, 11 frames after the first
// shot, brings it down.
TEST_F(Combat, AMachineGunBurstKillsAFreshZombieIn11FramesForOneReward) {
  object_sol_idle* s = selected();
  o_z01_idle* z = frozen_zombie(s->x + 60, s->y);
  const eng::Id id = z->id();
  const double cash = s->cash, fullz = level.days().fullz;
  hold_at(s->x + 200, s->y);
  step(2);
  ASSERT_EQ(s->machineammo, 200);
  step();
  ASSERT_EQ(s->machineammo, 199) << "the first shot";
  for (int frame = 1; frame < 11; ++frame) {
    step();
    ASSERT_NE(w().get_as<o_z01_idle>(id), nullptr) << "still standing " << frame << " frames on";
  }
  EXPECT_EQ(z->zomb01health, 3);
  step();
  EXPECT_EQ(w().get_as<o_z01_idle>(id), nullptr);
  EXPECT_NE(w().get_as<o_z01_die01>(id), nullptr);
  EXPECT_EQ(s->machineammo, 197);
  up(0);
  step(30);
  EXPECT_EQ(s->cash, cash + 20);
  EXPECT_EQ(level.days().fullz, fullz - 1);
}

TEST_F(Combat, TheSniperBulletBlowsAZombieApartAndFliesOn) {
  object_sol_idle* s = selected();
  hold(*s, "sniper rifle");
  o_z01_idle* z = frozen_zombie(s->x + 200, s->y);
  const eng::Id id = z->id();
  const double cash = s->cash, fullz = level.days().fullz;
  hold_at(s->x + 300, s->y);
  ASSERT_TRUE(level.step_until([&] { return w().get_as<o_z01_idle>(id) == nullptr; }, 10));
  EXPECT_EQ(w().count<o_z01_bodypart>(), 7);
  EXPECT_TRUE(w().exists<o_sniperbullet>());
  up(0);
  step(2);
  EXPECT_EQ(s->cash, cash + 20);
  EXPECT_EQ(level.days().fullz, fullz - 1);
}

struct WallRow {
  const char* weapon;
  const char* projectile;
  bool zombie_about;
  bool through;
};

class Walls : public Combat, public ::testing::WithParamInterface<WallRow> {};

// Fired east at the colony wall (x 1408 to 1440) from 100 pixels off.
TEST_P(Walls, WhatStopsAtTheColonyWall) {
  const WallRow& row = GetParam();
  object_sol_idle* s = selected();
  hold(*s, row.weapon);
  s->move_to(1300, 1100);
  if (row.zombie_about) frozen_zombie(300, 1400);
  step(2);
  const int dust = w().count<o_buls01>();
  hold_at(s->x + 200, s->y);
  bool beyond = false;
  for (int i = 0; i < 12; ++i) {
    step();
    for (eng::Instance* p : battle::all_named(w(), row.projectile)) beyond |= p->x > 1460;
  }
  EXPECT_EQ(beyond, row.through);
  if (!row.through) {
    EXPECT_GT(w().count<o_buls01>(), dust) << "a puff where it struck";
  }
}

INSTANTIATE_TEST_SUITE_P(Projectiles, Walls,
                         ::testing::Values(WallRow{"machine gun", "o_assaultbullet", true, true},
                                           WallRow{"shotgun", "o_shotbullet", false, false},
                                           WallRow{"handgun", "o_hgunbullet", false, false},
                                           WallRow{"sniper rifle", "o_sniperbullet", true, false},
                                           WallRow{"sniper rifle", "o_sniperbullet", false, true}),
                         [](const ::testing::TestParamInfo<WallRow>& row_info) {
                           std::string name =
                               std::string(row_info.param.projectile) +
                               (row_info.param.zombie_about ? "_zombie_about" : "_no_zombie");
                           return name;
                         });

TEST_F(Combat, KnifeSlashesGoAtOnceWhenTheLastZombieIsGone) {
  o_z01_idle* z = frozen_zombie(300, 1400);
  w().create<o_knifslas>(1000, 1400);
  step();
  ASSERT_TRUE(w().exists<o_knifslas>());
  z->destroy();
  step();
  EXPECT_FALSE(w().exists<o_knifslas>());
}

TEST_F(Combat, TheDoorIsSolidOnlyWithSomethingNearAndTheSmokeKeepsBesideTheRing) {
  object_colonydoor* door = w().first<object_colonydoor>();
  ASSERT_NE(door, nullptr);
  door->move_to(1100, 1450);  // away from the house, on open ground
  step();
  EXPECT_FALSE(door->solid);
  number(2)->move_to(1100, 1400);
  step();
  EXPECT_TRUE(door->solid);

  const object_selectring* ring = w().first<object_selectring>();
  const o_effspn1* smoke = w().first<o_effspn1>();
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->x, ring->x + 600);
  EXPECT_EQ(smoke->y, ring->y - 200);
}

}  // namespace
