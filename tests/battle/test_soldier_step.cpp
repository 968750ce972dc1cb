// The soldier's own step: the empty-ammunition fallback, the clamping of
// counts and cash, and the HUD's switches showing the selected soldier's
// weapon.

#include <string>

#include "battle/squad/soldier.h"
#include "battle/squad/soldier_poses.h"
#include "combat_fixture.h"

namespace {

using namespace battle;
using combat_test::Combat;

// One row of the fallback table: the weapon held, the rounds left for each gun, the weapon
// expected after one step, and the frames the three HUD switches must then show.
struct FallbackRow {
  const char* in_hand;
  double machine, shotgun, sniper, handgun;
  const char* after;
  // The weapon switch shows 0 for the machine gun, 1 for the shotgun, 2 for the sniper rifle and 3
  // when a sidearm is in hand. The other two show 1 only for their own weapon.
  double weapon_switch, handgun_switch, knife_switch;  // as the selected soldier shows them
};

class Fallback : public Combat, public ::testing::WithParamInterface<FallbackRow> {};

// Names the weapon in the same words as the table, so a row can be compared as text and a failure
// reads plainly. An empty optional becomes "none"; the "?" after the switch is for a value that
// matches no case.
std::string held(const object_sol_idle& s) {
  const std::optional<Weapon> w = weapon_in_hand(s);
  if (!w) return "none";
  switch (*w) {
    case Weapon::kMachineGun:
      return "machine gun";
    case Weapon::kShotgun:
      return "shotgun";
    case Weapon::kSniper:
      return "sniper rifle";
    case Weapon::kHandgun:
      return "handgun";
    case Weapon::kKnife:
      return "knife";
  }
  return "?";
}

TEST_P(Fallback, AnEmptyWeaponIsPutAwayForTheNextWithRoundsInOneStep) {
  const FallbackRow& row = GetParam();
  // Both soldiers get the same weapon and rounds, so the fallback is checked for the one the
  // player steers and for the one he does not. The switches are read once, as they show the
  // selected soldier alone.
  for (object_sol_idle* s : {selected(), number(2)}) {
    hold(*s, row.in_hand);
    s->machineammo = row.machine, s->shotgunammo = row.shotgun;
    s->sniperammo = row.sniper, s->handgunammo = row.handgun;
  }
  step();
  for (object_sol_idle* s : {selected(), number(2)}) {
    EXPECT_EQ(held(*s), row.after) << "soldier " << s->solnum;
  }
  EXPECT_EQ(frame_of("object_weap_switch"), row.weapon_switch);
  EXPECT_EQ(frame_of("object_hgun_switch"), row.handgun_switch);
  EXPECT_EQ(frame_of("object_knife_switch"), row.knife_switch);
}

// The three long guns form a ring: machine gun, shotgun, sniper rifle and round again. An empty
// shotgun therefore tries the sniper rifle before the machine gun. Only when all three are empty
// does he take the handgun, and then the knife. An empty handgun goes straight to the knife, even
// with 5 rounds in every long gun.
INSTANTIATE_TEST_SUITE_P(
    Table, Fallback,
    ::testing::Values(FallbackRow{"machine gun", 0, 5, 5, 5, "shotgun", 1, 0, 0},
                      FallbackRow{"machine gun", 0, 0, 5, 5, "sniper rifle", 2, 0, 0},
                      FallbackRow{"machine gun", 0, 0, 0, 5, "handgun", 3, 1, 0},
                      FallbackRow{"machine gun", 0, 0, 0, 0, "knife", 3, 0, 1},
                      FallbackRow{"shotgun", 5, 0, 5, 5, "sniper rifle", 2, 0, 0},
                      FallbackRow{"shotgun", 5, 0, 0, 5, "machine gun", 0, 0, 0},
                      FallbackRow{"shotgun", 0, 0, 0, 5, "handgun", 3, 1, 0},
                      FallbackRow{"shotgun", 0, 0, 0, 0, "knife", 3, 0, 1},
                      FallbackRow{"sniper rifle", 5, 5, 0, 5, "machine gun", 0, 0, 0},
                      FallbackRow{"sniper rifle", 0, 5, 0, 5, "shotgun", 1, 0, 0},
                      FallbackRow{"sniper rifle", 0, 0, 0, 5, "handgun", 3, 1, 0},
                      FallbackRow{"sniper rifle", 0, 0, 0, 0, "knife", 3, 0, 1},
                      FallbackRow{"handgun", 5, 5, 5, 0, "knife", 3, 0, 1},
                      // Rounds coming back do not take a sidearm out of his hand.
                      FallbackRow{"handgun", 5, 5, 5, 5, "handgun", 3, 1, 0},
                      FallbackRow{"knife", 5, 5, 5, 5, "knife", 3, 0, 1}));

TEST_F(Combat, CountsAndCashBelowZeroReadZeroAfterTheNextStepButLifeIsLeft) {
  // Soldier 2 is not the selected one, so the clamping cannot depend on the ring.
  object_sol_idle* s = number(2);
  s->cash = -5;
  s->mine = -1;
  s->grenade = -2;
  s->healthitem = -0.5;
  s->life = -3;
  step();
  EXPECT_EQ(s->cash, 0);
  EXPECT_EQ(s->mine, 0);
  EXPECT_EQ(s->grenade, 0);
  EXPECT_EQ(s->healthitem, 0);
  EXPECT_EQ(s->life, -3);
}

TEST_F(Combat, TheSwitchesFollowOnlyTheSoldierUnderTheRing) {
  object_sol_idle* two = number(2);
  hold(*two, "sniper rifle");
  step();
  EXPECT_EQ(frame_of("object_weap_switch"), 0) << "soldier 1 holds the machine gun";
  // The switch has to move from 0 to 1 here. Without this half, a switch that never changed would
  // pass the check above.
  hold(*selected(), "shotgun");
  step();
  EXPECT_EQ(frame_of("object_weap_switch"), 1);
}

}  // namespace
