// Firing: each weapon's period, rounds and projectiles per shot for the
// selected soldier and for the squad, the knife's cut, spent shells, and
// what starts and stops fire.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/day/gate_switch.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "combat_fixture.h"
#include "engine/core/geometry.h"

namespace {

using namespace battle;
using combat_test::Combat;

// One weapon in one soldier's hands. The count is a pointer to member, so a single test body can
// set and read any weapon's rounds; the projectile is a kind's name, as gather takes it. The
// period is in frames between shots, and squad chooses soldier two instead of the selected one.
struct WeaponRow {
  const char* weapon;
  const char* projectile;
  double object_sol_idle::*count;
  bool squad;
  long period;
  size_t per_shot;
};

class Fire : public Combat, public ::testing::WithParamInterface<WeaponRow> {};

// Holds fire for 120 frames and notes the frames in which a round went.
TEST_P(Fire, EachWeaponFiresAtItsPeriodWithItsProjectilesAndOneRoundAShot) {
  const WeaponRow& row = GetParam();
  object_sol_idle* s = row.squad ? number(2) : selected();
  hold(*s, row.weapon);
  // More than the run can use: at the shortest period, 5 frames, 120 frames hold at most 24 shots,
  // so running dry never disturbs the timing.
  s->*row.count = 100;
  if (row.squad) {
    // The fight phase, with zombies 250 pixels off in the open yard that the
    // squad's stay-and-attack command fires at. They outlast the bullets; a
    // sniper round blows one apart, so there are enough for every shot.
    w().each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
    // Directions in degrees around the soldier. At 250 pixels, 20 degrees put neighbours about 87
    // pixels apart. The squad's sniper fires every 35 frames, at most 4 times in 120, so five
    // zombies suffice.
    for (double a : {0, -20, -40, -60, 20}) {
      o_z01_idle* z =
          frozen_zombie(s->x + eng::lengthdir_x(250, a), s->y + eng::lengthdir_y(250, a));
      z->zomb01health = 1e9;
    }
  } else {
    frozen_zombie(300, 1400);  // a zombie about, far off every line of fire
    hold_at(s->x + 200, s->y - 150);
  }
  std::vector<long> shots;
  std::set<eng::Id> projectiles;
  double left = s->*row.count;
  for (int i = 0; i < 120; ++i) {
    step();
    // Gathered every frame, because a projectile may be gone before the loop ends. The set keeps
    // ids, so one that flies for many frames counts once.
    gather(row.projectile, projectiles);
    // A change in the rounds marks the frame of a shot. The remembered count is then set to the
    // present one, so a wrong step is reported once and not again for each later shot.
    if (s->*row.count != left) {
      EXPECT_EQ(s->*row.count, left - 1) << "one round a shot";
      left = s->*row.count;
      shots.push_back(w().frame());
    }
  }
  // Three shots give at least two intervals to compare. The longest period, 35, still fits three
  // or four shots into the 120 frames.
  ASSERT_GE(shots.size(), 3u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], row.period);
  // For the squad's shotgun, 4 shots must have made 44 different pellets; the selected soldier's
  // would make 40.
  EXPECT_EQ(projectiles.size(), shots.size() * row.per_shot);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, Fire,
    ::testing::Values(
        WeaponRow{"machine gun", "o_assaultbullet", &object_sol_idle::machineammo, false, 5, 1},
        WeaponRow{"shotgun", "o_shotbullet", &object_sol_idle::shotgunammo, false, 25, 10},
        WeaponRow{"sniper rifle", "o_sniperbullet", &object_sol_idle::sniperammo, false, 30, 1},
        WeaponRow{"handgun", "o_hgunbullet", &object_sol_idle::handgunammo, false, 10, 1},
        WeaponRow{"machine gun", "o_assaultbullet", &object_sol_idle::machineammo, true, 5, 1},
        WeaponRow{"shotgun", "o_shotbullet", &object_sol_idle::shotgunammo, true, 25, 11},
        WeaponRow{"sniper rifle", "o_sniperbullet", &object_sol_idle::sniperammo, true, 35, 1},
        WeaponRow{"handgun", "o_hgunbullet", &object_sol_idle::handgunammo, true, 10, 1}),
    [](const ::testing::TestParamInfo<WeaponRow>& row_info) {
      // The test framework wants names of letters, digits and underscores, so the spaces are
      // replaced: the squad's machine gun becomes Squad_machine_gun. The prefix is needed because
      // each weapon is in the table twice and names must be unique.
      std::string name =
          std::string(row_info.param.squad ? "Squad_" : "Selected_") + row_info.param.weapon;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(Combat, ATapFiresTwoFramesOnAndTheLastRoundLeavesTheCountAtZero) {
  object_sol_idle* s = selected();
  // Two rounds, so that the second shot is the last one.
  s->machineammo = 2;
  hold_at(s->x + 200, s->y - 150);
  step();
  EXPECT_TRUE(w().exists<object_pointtarget>());
  EXPECT_FALSE(w().exists<o_assaultbullet>());
  step();
  EXPECT_FALSE(w().exists<o_assaultbullet>()) << "the control arms the timer in this frame";
  step();
  EXPECT_EQ(w().count<o_assaultbullet>(), 1);
  EXPECT_EQ(s->machineammo, 1);
  // The second shot comes 5 frames after the first and a third would be due 5 frames later. Ten
  // steps reach that moment, which shows that the count stops at 0 and no third bullet appears.
  step(10);
  EXPECT_EQ(s->machineammo, 0);
  EXPECT_EQ(w().count<o_assaultbullet>(), 2);
}

TEST_F(Combat, ABulletLeavesAlongTheSoldiersFacingWithItsMuzzleFlash) {
  object_sol_idle* s = selected();
  hold_at(s->x + 200, s->y);  // straight to his right
  step(3);
  const o_assaultbullet* b = w().first<o_assaultbullet>();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->launched());
  // Compared through angle_difference because angles wrap: 359.9 and 0 are a tenth of a degree
  // apart, but a plain subtraction would give 359.9.
  EXPECT_NEAR(eng::angle_difference(s->image_angle, 0), 0, 1e-9);
  EXPECT_NEAR(eng::angle_difference(b->direction(), 0), 0, 1e-9);
  EXPECT_EQ(b->speed(), 20);
  EXPECT_NEAR(b->x, s->x + 30 + 20, 1e-6) << "30 ahead, one frame's flight";
  const o_bsprk01* flash = w().first<o_bsprk01>();
  ASSERT_NE(flash, nullptr);
  EXPECT_NEAR(flash->x, s->x + 40, 1e-6);
  step();
  EXPECT_FALSE(w().exists<o_bsprk01>()) << "the rifle flash shows for one frame";
}

TEST_F(Combat, ShotgunPelletsSpreadUpTo15DegreesButAllFaceTheShot) {
  object_sol_idle* s = selected();
  hold(*s, "shotgun");
  hold_at(s->x, s->y - 200);  // straight up: 90 degrees
  step(3);
  const std::vector<o_shotbullet*> pellets = w().all<o_shotbullet>();
  ASSERT_EQ(pellets.size(), 10u);
  bool spread = false;
  for (const o_shotbullet* p : pellets) {
    EXPECT_NEAR(p->image_angle, 90, 1e-9);
    EXPECT_LE(std::abs(eng::angle_difference(p->direction(), 90)), 15);
    // At least one pellet must leave the exact line. Without this, ten pellets all flying at 90
    // would pass the 15 degree limit as well.
    spread = spread || std::abs(p->direction() - 90) > 1e-6;
  }
  EXPECT_TRUE(spread);
}

TEST_F(Combat, LiftingTheFingerLetsTheRunningTimerEndWithoutAShot) {
  object_sol_idle* s = selected();
  hold(*s, "shotgun");
  const double shells = s->shotgunammo;
  hold_at(s->x + 200, s->y - 150);
  // The third step brings the first shot, as with the tap above, and the shotgun's timer is then
  // running.
  step(3);
  EXPECT_EQ(s->shotgunammo, shells - 1);
  up(0);
  // More than two of the shotgun's 25-frame periods, so a shot still to come from the running
  // timer would have shown in the count.
  step(60);
  EXPECT_EQ(s->shotgunammo, shells - 1);
  EXPECT_EQ(s->alarm[0], -1) << "idle until a control arms it again";
}

TEST_F(Combat, TheSquadHoldsFireWhileTheGateIsShutOrNoZombieIsThere) {
  object_sol_idle* two = number(2);
  // Puts him in his firing pose by hand and stops the animation there, so that only the gate and
  // the zombies decide whether he fires.
  two->set_sprite(soldier_sprite::kMachFire);
  two->image_speed = 0;
  const double rounds = two->machineammo;
  frozen_zombie(300, 1400);
  // Makes a shot due on the next step. Here a zombie is about but the gate is shut; the second
  // half sets the alarm again with the gate open and no zombie, so each condition is tested alone.
  two->alarm[0] = 1;
  step(10);
  EXPECT_EQ(two->machineammo, rounds) << "the gate switch stands";
  w().each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  w().each<o_z01_idle>([](o_z01_idle& z) { z.destroy(); });
  two->alarm[0] = 1;
  step(10);
  EXPECT_EQ(two->machineammo, rounds) << "no zombie";
  EXPECT_FALSE(w().exists<o_assaultbullet>());
}

TEST_F(Combat, TheSelectedSoldierFiresInThePreparationPhaseWithNoZombieAbout) {
  // Exactly the two conditions that hold the squad's fire; the selected soldier must not be bound
  // by either.
  ASSERT_TRUE(w().exists<object_maingateswitch>());
  ASSERT_FALSE(w().exists<o_z01_idle>());
  object_sol_idle* s = selected();
  hold_at(s->x + 200, s->y - 150);
  step(3);
  EXPECT_TRUE(w().exists<o_assaultbullet>());
}

// The attack animation runs at half a frame a frame over 8 frames, so while
// the finger stays a cut comes every 16 frames: from the knife's own still
// pose, and when the knife takes over from an emptied handgun whose
// animation left the frame between whole numbers.
TEST_F(Combat, TheKnifeCutsOnceEachTimeItsAttackComesOntoFrame3) {
  frozen_zombie(300, 1400);  // slashes last only while a zombie is about
  for (const char* first : {"knife", "handgun"}) {
    SCOPED_TRACE(first);
    object_sol_idle* s = selected();
    hold(*s, first);
    // In the handgun's round this single shot empties it, after which the knife takes over in the
    // middle of an animation.
    s->handgunammo = 1;
    // The previous round leaves him in the knife's attack; both rounds must begin from the same
    // still pose.
    s->set_sprite(soldier_sprite::kIdle);
    s->image_index = 0;
    std::set<eng::Id> slashes;
    std::vector<long> cuts;
    hold_at(s->x + 200, s->y - 150);
    for (int i = 0; i < 100; ++i) {
      step();
      const size_t before = slashes.size();
      gather("o_knifslas", slashes);
      // The set grows only in a frame that brings a slash with a new id, so a slash that lasts
      // several frames is one cut.
      if (slashes.size() > before) {
        cuts.push_back(w().frame());
        EXPECT_EQ(s->sprite_name(), soldier_sprite::kKnifeAttack);
        // The index moves by halves, so the cut may come at 3.0 or at 3.5; cutting off the
        // fraction accepts both.
        EXPECT_EQ(static_cast<int>(s->image_index), 3);
      }
    }
    // At 16 frames a cut, 100 frames hold about six; asking for four leaves room for the handgun's
    // shot and the change of weapon.
    ASSERT_GE(cuts.size(), 4u);
    for (size_t i = 1; i < cuts.size(); ++i) EXPECT_EQ(cuts[i] - cuts[i - 1], 16);
    up(0);
    step(3);
  }
}

TEST_F(Combat, ShellsFlyAQuarterTurnClockwiseOffTheRingsHeadingAndSlowToRest) {
  object_sol_idle* s = selected();
  hold_at(s->x + 200, s->y);  // the ring takes his heading, 0
  step(4);
  const object_bullet_shells* shell = w().first<object_bullet_shells>();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->created, 1);
  // A quarter turn clockwise from heading 0 is 270, since angles grow counterclockwise and y grows
  // downward.
  EXPECT_NEAR(shell->direction(), 270, 1e-9) << "down the screen";
  EXPECT_LT(shell->friction, 0.1);
  // Lifted first, so that no later shot adds new shells during the wait, which is 10 frames longer
  // than the brass lasts.
  up(0);
  step(100);
  EXPECT_FALSE(w().exists<object_bullet_shells>()) << "machine-gun brass lasts 90 frames";
}

TEST_F(Combat, ShellsFarFromEverySoldierAreClearedDownToTen) {
  object_sol_idle* s = selected();
  // Fourteen far shells and the one beside him make 15, so five must go in a single step. The near
  // one lies about 28 pixels from him, well inside the 60 used for the count below.
  for (int i = 0; i < 14; ++i) w().create<object_bullet_shells>(300 + 20 * i, 1400);
  w().create<object_bullet_shells>(s->x + 20, s->y + 20);
  step();
  EXPECT_EQ(w().count<object_bullet_shells>(), 10);
  int beside = 0;
  for (const object_bullet_shells* b : w().all<object_bullet_shells>()) {
    beside += eng::point_distance(b->x, b->y, s->x, s->y) < 60;
  }
  EXPECT_EQ(beside, 1) << "the one beside him stays";
}

}  // namespace
