// What the squad does under each command: a table of the command chosen in
// the panel, where the zombie stands and the phase of the day, against what
// the soldier the player does not steer does within a number of frames.

#include <cmath>
#include <set>
#include <string>

#include "battle/day/gate_switch.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/squad_orders.h"
#include "squad_fixture.h"

namespace {

using namespace battle;
using namespace squad_test;

// How far he must have gone by the end: not a pixel, more than 200 pixels nearer to the leader, or
// onto the protect point.
enum class Walk { kStays, kToLeader, kToPoint };

// One row of the command table. The zombie does not move, so its place decides whether it is in
// range for the whole run, and frames has to be long enough for the walk as well as the shot.
struct CommandCase {
  const char* name;
  Spot button;
  const char* weapon;
  double zombie_x, zombie_y;  // in the room
  bool gates_open;
  int frames;
  // A knife stab counts as firing too, although it costs no rounds.
  bool fires;
  Walk walk;
  const char* sprite;  // what he shows at the end, or "" for any
};

class ByCommand : public SquadCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ByCommand, TheSquadSoldierWalksFiresAndPosesAsTheCommandSays) {
  const CommandCase& c = GetParam();
  object_sol_idle& s = follower();
  object_sol_idle& leader = *selected();
  // Far from the leader, so that following shows.
  s.move_to(450, 1150);
  hold(s, c.weapon);
  if (c.gates_open) open_gates();
  // The command is given before the zombie appears, so he never acts on its presence under an
  // earlier command.
  order(c.button);
  standing_zombie(c.zombie_x, c.zombie_y);
  // The starting values are read after the setup, so that steps taken while giving the order do
  // not count as his walk or his fire.
  const double x0 = s.x, y0 = s.y, rounds0 = rounds(s);
  const double from_leader = eng::point_distance(s.x, s.y, leader.x, leader.y);
  std::set<eng::Id> slashes;
  for (int i = 0; i < c.frames; ++i) {
    step();
    // Slashes are gathered after every frame, since one that has vanished by the end would
    // otherwise be missed. The set keeps each id once.
    gather("o_knifslas", slashes);
  }
  const bool fired = rounds(s) < rounds0 || !slashes.empty();
  EXPECT_EQ(fired, c.fires);
  switch (c.walk) {
    case Walk::kStays:
      EXPECT_EQ(s.x, x0);
      EXPECT_EQ(s.y, y0);
      break;
    case Walk::kToLeader:
      // The margin of 200 pixels rules out a small shove or a single step being taken for
      // following.
      EXPECT_LT(eng::point_distance(s.x, s.y, leader.x, leader.y), from_leader - 200);
      break;
    case Walk::kToPoint:
      EXPECT_TRUE(on_protect_point(s));
      break;
  }
  if (*c.sprite) {
    EXPECT_EQ(s.sprite_name(), c.sprite);
  }
}

// The soldier starts at (450, 1150), open yard all round.
INSTANTIATE_TEST_SUITE_P(
    Commands, ByCommand,
    ::testing::Values(
        CommandCase{"StayAndAttackFiresAtAZombieInRange", kStayAndAttack, "machine gun", 750, 1150,
                    true, 10, true, Walk::kStays, "s_sol_machfire_idle"},
        CommandCase{"StayAndAttackHandgun", kStayAndAttack, "handgun", 450, 850, true, 20, true,
                    Walk::kStays, "s_sol_hgunfire_idle"},
        CommandCase{"StayAndAttackShotgun", kStayAndAttack, "shotgun", 700, 1000, true, 20, true,
                    Walk::kStays, "s_sol_shotfire_idle"},
        CommandCase{"StayAndAttackOutOfRangeStandsReady", kStayAndAttack, "machine gun", 900, 1150,
                    true, 30, false, Walk::kStays, "s_sol_machready_idle"},
        CommandCase{"StayAndAttackHoldsFireBeforeTheGatesOpen", kStayAndAttack, "machine gun", 750,
                    1150, false, 60, false, Walk::kStays, ""},
        CommandCase{"StayAndAttackKnifeStabsAZombieAtHand", kStayAndAttack, "knife", 470, 1150,
                    true, 20, true, Walk::kStays, "s_sol_knifeattack_idle"},
        CommandCase{"StayAndAttackKnifeWaitsForAZombieFartherOff", kStayAndAttack, "knife", 550,
                    1150, true, 30, false, Walk::kStays, "s_sol_knife_idle"},
        CommandCase{"StayIdleNeverFires", kStayIdle, "machine gun", 750, 1150, true, 60, false,
                    Walk::kStays, "sprite_sol_idle"},
        CommandCase{"FollowMeWalksAfterTheLeaderAndNeverFires", kFollowMe, "machine gun", 600, 1250,
                    true, 90, false, Walk::kToLeader, ""},
        CommandCase{"FollowMeHaltsWhileAZombieTouchesHim", kFollowMe, "machine gun", 470, 1150,
                    true, 30, false, Walk::kStays, ""},
        CommandCase{"FollowMeWalksBeforeTheGatesOpenToo", kFollowMe, "handgun", 600, 1250, false,
                    90, false, Walk::kToLeader, ""},
        CommandCase{"ProtectColonyWalksToThePointThenFires", kProtectColony, "machine gun", 1250,
                    1150, true, 400, true, Walk::kToPoint, "s_sol_machfire_idle"},
        CommandCase{"ProtectColonyWalksButHoldsFireBeforeTheGatesOpen", kProtectColony,
                    "sniper rifle", 1250, 1150, false, 400, false, Walk::kToPoint,
                    "s_sol_snipfire_idle"}),
    [](const ::testing::TestParamInfo<CommandCase>& case_info) { return case_info.param.name; });

// Without a zombie in the room, follow me does not draw him toward the leader. He keeps his exact
// place through 30 frames and only his angle is set, to 90, which is up the screen.
TEST_F(SquadCommands, UnderFollowMeWithNoZombieLeftTheSquadStandsFacingUpWhereItIs) {
  object_sol_idle& s = follower();
  s.move_to(450, 1150);
  order(kFollowMe);
  step(30);
  EXPECT_EQ(s.x, 450);
  EXPECT_EQ(s.y, 1150);
  EXPECT_EQ(s.image_angle, 90);
  EXPECT_TRUE(w().exists<o_com_guide01>());
  order(kStayAndAttack);
  EXPECT_FALSE(w().exists<o_com_guide01>()) << "the guide goes with the command";
}

// Walls and placed items block every squad line of fire; doors block stay
// and attack's but not protect colony's.
struct BlockedCase {
  const char* name;
  Spot button;
  bool door;  // else a wall
  bool fires;
};

class Blocked : public SquadCommands, public ::testing::WithParamInterface<BlockedCase> {};

// The soldier, zombie and blocker are put on one straight line, and his rounds are watched over 30
// frames. The two commands need different lines because protect colony fires only from its own
// point.
TEST_P(Blocked, ABlockerOnTheLineOfFireStopsTheSquadsFireOrNot) {
  const BlockedCase& c = GetParam();
  object_sol_idle& s = follower();
  open_gates();
  // The case carries only a button, so the command is recognised by comparing both coordinates of
  // the spot.
  const bool protect = c.button.x == kProtectColony.x && c.button.y == kProtectColony.y;
  // Stay and attack from the open yard at a zombie 300 pixels east; protect
  // colony from the point at a zombie 300 pixels south.
  if (!protect) s.move_to(450, 1150);
  standing_zombie(protect ? kProtectPoint.x : 750, 1150);
  order(c.button);
  if (protect) {
    step(400);
    ASSERT_TRUE(on_protect_point(s));
  }
  // In the yard the blocker stands at x 600, halfway between the soldier at 450 and the zombie at
  // 750. For protect colony it lies across the vertical line down from the point.
  const Spot across = protect ? Spot{kProtectPoint.x, 1000} : Spot{600, 1150};
  if (c.door) {
    w().create<object_colonydoor>(across.x, across.y);
  } else {
    // A block of 32-pixel squares from its top-left corner: 160 wide across
    // the protect point's line, 128 high across the yard's.
    object_coll01* wall =
        w().create<object_coll01>(across.x - (protect ? 80 : 16), across.y - (protect ? 16 : 64));
    // Scaling stretches the 32-pixel square from its top-left corner, which is why the corner was
    // shifted by half the final size. Four squares in the yard are 128 pixels, from y 1086 to 1214
    // around the line at 1150; five are 160, from 80 left of the point to 80 right.
    wall->image_xscale = protect ? 5 : 1;
    wall->image_yscale = protect ? 1 : 4;
  }
  step(3);
  // Read only after the blocker has stood for three frames, so shots fired before it was in place
  // do not count against it.
  const double before = s.machineammo;
  step(30);
  EXPECT_EQ(s.machineammo < before, c.fires);
  if (!c.fires) {
    EXPECT_EQ(s.sprite_name(), "s_sol_machready_idle") << "ready, facing the zombie";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Blocked,
    ::testing::Values(BlockedCase{"StayAndAttackBehindAWall", kStayAndAttack, false, false},
                      BlockedCase{"StayAndAttackBehindADoor", kStayAndAttack, true, false},
                      BlockedCase{"ProtectColonyBehindAWall", kProtectColony, false, false},
                      BlockedCase{"ProtectColonyBehindADoor", kProtectColony, true, true}),
    [](const ::testing::TestParamInfo<BlockedCase>& case_info) { return case_info.param.name; });

TEST_F(SquadCommands, HeldMoveButtonsWalkTheSquadUpOrDownFiringAsItGoes) {
  object_sol_idle& s = follower();
  s.move_to(450, 1150);
  open_gates();
  standing_zombie(750, 1150);
  // The panel has to be open before a finger can go down on one of its move buttons.
  touch_command();
  const double y0 = s.y, rounds0 = rounds(s);
  down(0, kMoveFront.x, kMoveFront.y);
  step(20);
  EXPECT_EQ(s.movefront, 1);
  // Twenty frames at 3 pixels would make 60, so asking for 40 leaves about six frames for the
  // press to take effect.
  EXPECT_LT(s.y, y0 - 40) << "3 pixels a frame up the screen";
  EXPECT_LT(rounds(s), rounds0);
  EXPECT_EQ(s.sprite_name(), "s_sol_machfire_move");
  up(0);
  step(3);
  EXPECT_EQ(s.movefront, 0) << "the button lets go, and he reads it a frame later";
  const double y1 = s.y;
  down(0, kMoveBack.x, kMoveBack.y);
  step(20);
  EXPECT_GT(s.y, y1 + 40);
  up(0);
  step(2);
  // Read two frames after the lift, once he has seen the release; from here on even one pixel of
  // drift is a failure.
  const double y2 = s.y;
  step(10);
  EXPECT_EQ(s.y, y2) << "released, he stands";
  // Both held: firing as he walks, but no step either way.
  down(0, kMoveFront.x, kMoveFront.y);
  // A second finger, with its own index, so that the first keeps its button held. The two steps
  // cancel out, but he still counts as walking and so keeps the moving pose and goes on firing.
  down(1, kMoveBack.x, kMoveBack.y);
  step(3);
  const double y3 = s.y, rounds3 = rounds(s);
  step(15);
  EXPECT_EQ(s.y, y3);
  EXPECT_EQ(s.sprite_name(), "s_sol_machfire_move");
  EXPECT_LT(rounds(s), rounds3);
}

// The same walk as with open gates, but he must show the plain walking sprite and keep every
// round, though a zombie stands within machine gun range.
TEST_F(SquadCommands, BeforeTheGatesOpenTheMoveButtonsWalkTheSquadWithoutAShot) {
  object_sol_idle& s = follower();
  s.move_to(450, 1150);
  standing_zombie(750, 1150);
  touch_command();
  const double y0 = s.y, rounds0 = rounds(s);
  down(0, kMoveBack.x, kMoveBack.y);
  step(20);
  EXPECT_GT(s.y, y0 + 40);
  EXPECT_EQ(s.sprite_name(), "sprite_sol_idlewalk");
  EXPECT_EQ(rounds(s), rounds0);
}

TEST_F(SquadCommands, AMoveButtonHeldWhileAnotherFingerShutsThePanelWalksOnUntilThePanelReopens) {
  object_sol_idle& s = follower();
  s.move_to(450, 1150);
  open_gates();
  standing_zombie(750, 1150);
  touch_command();
  down(0, kMoveFront.x, kMoveFront.y);
  step(3);
  press_second(kCommand, 3);  // the second finger shuts the panel
  ASSERT_FALSE(w().exists<object_comp_ord_frame>());
  // The finger lifts when its button is already gone with the panel, so the release has nothing to
  // reset and the walk goes on.
  up(0);
  step(2);
  const double y0 = s.y;
  step(10);
  EXPECT_LT(s.y, y0) << "stay and attack keeps the squad walking";
  touch_command();
  // One frame for him to read the buttons of the reopened panel before his place is noted; after
  // that he may not move at all.
  step();
  const double y1 = s.y;
  step(10);
  EXPECT_EQ(s.y, y1) << "the reopened panel's idle buttons stop it";
}

TEST_F(SquadCommands, AStuckMoveOrderDoesNotFreezeTheSquadUnderProtectColony) {
  object_sol_idle& s = follower();
  open_gates();
  standing_zombie(1250, 1150);
  touch_command();
  down(0, kMoveFront.x, kMoveFront.y);
  step(3);
  press_second(kProtectColony, 2);
  // Makes sure the second finger really chose protect colony while the first still held the move
  // button. Otherwise the rest would test the wrong command.
  ASSERT_EQ(command().command, 7);
  press_second(kCommand, 3);
  up(0);
  ASSERT_FALSE(w().exists<object_comp_ord_frame>());
  const double rounds0 = rounds(s);
  // The move order is still set when the panel shuts, so he has to walk to the point in spite of
  // it. The 400 frames cover both the walk and the first shots.
  step(400);
  EXPECT_TRUE(on_protect_point(s));
  EXPECT_LT(rounds(s), rounds0);
}

TEST_F(SquadCommands, AProtectColonySoldierAimingWhenTheGatesOpenStartsShooting) {
  object_sol_idle& s = follower();
  order(kProtectColony);
  standing_zombie(1250, 1150);
  step(400);
  ASSERT_TRUE(on_protect_point(s));
  // The aiming pose is the same sprite as the firing one, so only the count of rounds can tell
  // whether he shoots once the gates open.
  ASSERT_EQ(s.sprite_name(), "s_sol_machfire_idle") << "aiming, with no shot before the gates open";
  const double rounds0 = rounds(s);
  open_gates();
  step(10);
  EXPECT_LT(rounds(s), rounds0);
}

TEST_F(SquadCommands, ProtectColonyStabsAZombieThatComesClose) {
  object_sol_idle& s = follower();
  order(kProtectColony);
  standing_zombie(1250, 1250);  // the squad walks to the point only while zombies are about
  step(400);
  ASSERT_TRUE(on_protect_point(s));
  // Set beside him only after he has arrived, 38 pixels to his right. The first zombie was there
  // to make him walk, and the gates stay shut, so a slash can only come from the knife.
  standing_zombie(s.x + 38, s.y);
  std::set<eng::Id> slashes;
  for (int i = 0; i < 40; ++i) {
    step();
    gather("o_knifslas", slashes);
  }
  EXPECT_FALSE(slashes.empty()) << "stabbing before the gates open too";
}

// A soldier who cannot get onto the point (the crowd on it, or what the
// player built around it) fights from where he stands.
TEST_F(SquadCommands, ASoldierWalledOffFromTheProtectPointFightsFromWhereHeStands) {
  object_sol_idle& s = follower();
  s.move_to(1050, 870);
  // A wall across the whole yard, between him and the point.
  eng::Instance* wall = w().create<object_coll01>(1150, 272);
  // The wall has to reach from y 272 to 1328 with no gap to slip through: 1056 pixels, or 33
  // squares of 32. The soldier at x 1050 and the zombie at 800 are both on its left, so his line
  // of fire stays open.
  wall->image_yscale = (1328 - 272) / 32.0;
  standing_zombie(800, 870);
  open_gates();
  order(kProtectColony);
  const double rounds0 = rounds(s);
  step(300);
  EXPECT_FALSE(on_protect_point(s));
  EXPECT_LT(s.x, 1150) << "on his side of the wall";
  EXPECT_LT(rounds(s), rounds0) << "he fires";
}

TEST_F(SquadCommands, ANineManSquadAllFindsRoomOnTheProtectPoint) {
  for (int i = 0; i < 8; ++i) w().create<object_sol_idle>(500 + 60 * i, 1150);
  standing_zombie(1250, 1250);
  order(kProtectColony);
  // Longer than the 400 frames a single soldier gets, as the squad has to crowd in and the late
  // ones must find a place among those already standing.
  step(600);
  int on_point = 0;
  for (object_sol_idle* s : w().all<object_sol_idle>()) {
    // The leader is passed over, as squad commands do not move him. The eight new men and the
    // first follower make the nine expected, and each one on the point adds 1.
    if (s->selected == 0) on_point += on_protect_point(*s);
  }
  EXPECT_EQ(on_point, 9) << "nobody is left walking on the spot, out of the fight";
}

}  // namespace
