// Touch tracking from outside: press boxes per finger, what a press means by
// where it began (tap-to-aim, drag-to-fire, a joystick), and the joysticks
// walking and turning the selected soldier.

#include <vector>

#include "battle/hud/joysticks.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "hud_fixture.h"

namespace {

using namespace battle;
using namespace hud_test;

TEST_F(Prepared, EachOfTwoFingersGetsOnePressBoxThatFollowsItAndAThirdGetsNone) {
  down(0, kGroundX, kGroundY);
  down(1, kGroundX + 150, kGroundY + 40);
  // The third finger goes straight onto the input, 200 pixels below the first, so the missing box
  // can't be put down to two fingers sharing a spot.
  w().input().set_finger(2, true, kGroundX, kGroundY + 200);
  step(2);
  ASSERT_EQ(w().count<object_pressbox>(), 2);
  const object_pressbox* first = w().all<object_pressbox>()[0];
  const object_pressbox* second = w().all<object_pressbox>()[1];
  // pos is the finger's number plus one: finger 0 gives 1, finger 1 gives 2.
  EXPECT_EQ(first->pos, 1);
  EXPECT_EQ(second->pos, 2);
  move(1, kGroundX + 200, kGroundY + 90);
  step();
  EXPECT_EQ(view_x(*second), kGroundX + 200);
  EXPECT_EQ(view_y(*second), kGroundY + 90);
  // The second finger lifts first, so the count has to fall from 2 to 1 and then to 0. Only with
  // both up must the two devmouse values be back at 0.
  up(1);
  step();
  EXPECT_EQ(w().count<object_pressbox>(), 1);
  up(0);
  step();
  EXPECT_EQ(w().count<object_pressbox>(), 0);
  EXPECT_EQ(w().first<o_pbox_cont>()->devmouse0, 0);
  EXPECT_EQ(w().first<o_pbox_cont>()->devmouse1, 0);
}

// Where a press begins decides whether it aims, however far it is dragged.
TEST_F(Prepared, APressThatBeginsOnASoldierOrAControlNeverAims) {
  // Here what names the row in a failure message, x and y are where the press begins on the view,
  // and aims says whether a target must be up at the end of the drag.
  struct Case {
    const char* what;
    double x, y;
    bool aims;
  };
  // The table keeps soldier 2's place on the view as it is now, so the loop relies on him standing
  // still through the earlier rows.
  object_sol_idle* two = number(2);
  const std::vector<Case> cases = {
      {"open ground", kGroundX, kGroundY, true},
      {"soldier 2", view_x(*two), view_y(*two), false},
      {"the selected soldier", 392, 256, false},
      {"the knife switch", 745, 110, false},
      {"the soldier switch", 200, 480, false},
      {"the gate switch", 392, 100, false},
      // Not a control itself, but the trade screen it opens is one.
      {"STORE", 504, 496, false},
  };
  for (const Case& c : cases) {
    down(0, c.x, c.y);
    step(2);
    // Ten equal moves, one a frame, lead from the row's starting point to one shared spot of open
    // ground. At i = 5 the finger is halfway there. Since the end is the same for every row, a
    // different outcome has to come from the start.
    for (int i = 1; i <= 10; ++i) {
      move(0, c.x + (kGroundX + 40 - c.x) * i / 10, c.y + (kGroundY + 30 - c.y) * i / 10);
      step();
    }
    EXPECT_EQ(w().exists<object_pointtarget>(), c.aims) << c.what;
    up(0);
    step(3);
    // An ASSERT, because a target left over here would spoil the check of the next row.
    ASSERT_FALSE(w().exists<object_pointtarget>()) << c.what << ": the target goes with the finger";
  }
}

TEST_F(Prepared, TheTapTargetFacesTheRingAndTheSoldierFiresAtIt) {
  object_sol_idle* s = selected();
  down(0, kGroundX, kGroundY);
  step(3);
  const object_pointtarget* t = w().first<object_pointtarget>();
  ASSERT_NE(t, nullptr);
  const double towards_target = eng::point_direction(s->x, s->y, t->x, t->y);
  // The target's direction is the bearing from the soldier turned by half a circle: a bearing of
  // 30 gives 210, and one of 200 gives 380, which wraps to 20.
  EXPECT_NEAR(t->direction(), eng::wrap_angle(towards_target + 180), 1e-9);
  EXPECT_EQ(s->image_angle, towards_target);
  EXPECT_EQ(s->direction(), towards_target);
  EXPECT_EQ(s->sprite_name(), "s_sol_machfire_idle");
  EXPECT_NE(s->alarm[0], -1) << "the fire timer is armed";
  up(0);
  step(2);
}

TEST_F(Prepared, TheDragToFireBoxAndTheTapTargetExcludeEachOther) {
  // The fire pad held: a tap elsewhere aims nowhere.
  down(0, kFireX, kFireY);
  step(2);
  move(0, kFireX + 40, kFireY - 40);
  step(2);
  // Without the fire box up, the missing tap target further down would prove nothing, so the test
  // stops here if it isn't there.
  ASSERT_TRUE(w().exists<o_rf_box>());
  EXPECT_EQ(w().first<o_assaultfire>()->firing, 1);
  down(1, kGroundX, kGroundY);
  step(5);
  EXPECT_FALSE(w().exists<object_pointtarget>());
  object_sol_idle* s = selected();
  // The drag went 40 right and 40 up. As y grows down the screen, that is an angle of 45 degrees.
  EXPECT_EQ(s->image_angle, 45) << "he fires along the drag";
  EXPECT_EQ(s->sprite_name(), "s_sol_machfire_idle");
  up(0);
  up(1);
  // The first half has to be fully over before the roles are swapped, or its fire box would still
  // block the tap target.
  step(4);
  ASSERT_FALSE(w().exists<o_rf_box>());
  EXPECT_EQ(w().first<o_assaultfire>()->firing, 0);

  // A tap target up: a press on the fire pad drags nothing.
  down(0, kGroundX, kGroundY);
  step(2);
  ASSERT_TRUE(w().exists<object_pointtarget>());
  down(1, kFireX, kFireY);
  step(5);
  EXPECT_FALSE(w().exists<o_rf_box>());
  up(0);
  up(1);
  step(3);
}

TEST_F(Prepared, TheMoveJoystickWalksTheSelectedSoldierAtTheWalkingSpeed) {
  object_sol_idle* s = selected();
  const double speed = globals(w()).ply_move_speed;
  ASSERT_EQ(speed, 6);
  down(0, kMoveX, kMoveY);
  step(2);
  move(0, kMoveX + 40, kMoveY);  // east
  step(3);
  ASSERT_TRUE(w().exists<o_joymovehandle>());
  EXPECT_EQ(w().first<o_joymove_frame>()->joymovetouch, 1);
  // Measured only once the stick is already engaged, so the frames it needs to take hold don't
  // count. Ten frames at 6 pixels then make exactly 60.
  const double x0 = s->x, y0 = s->y;
  step(10);
  EXPECT_EQ(s->x, x0 + 10 * speed);
  EXPECT_EQ(s->y, y0);
  EXPECT_EQ(s->speed(), speed);
  EXPECT_EQ(s->direction(), 0);
  EXPECT_EQ(s->sprite_name(), "sprite_sol_idlewalk");
  EXPECT_EQ(s->image_speed, 0.4);
  EXPECT_EQ(selected(), s) << "the ring rides with him";
  EXPECT_TRUE(w().audio().is_playing("snd_sol_walk"));

  // The other joystick can't be taken meanwhile.
  down(1, kAimX, kAimY);
  step(3);
  EXPECT_FALSE(w().exists<o_joyrothandle>());
  up(1);
  up(0);
  step(3);
  EXPECT_FALSE(w().exists<o_joymovehandle>());
  EXPECT_EQ(s->speed(), 0);
  EXPECT_EQ(s->sprite_name(), "sprite_sol_idle");
  EXPECT_FALSE(w().audio().is_playing("snd_sol_walk"));
}

TEST_F(Prepared, AnAimDragTurnsHimInPlaceWithTheFacingAFrameBehind) {
  object_sol_idle* s = selected();
  const double x0 = s->x, y0 = s->y;
  down(0, kAimX, kAimY);
  step(2);
  move(0, kAimX, kAimY - 40);  // up the screen: 90 degrees
  step(3);
  ASSERT_TRUE(w().exists<o_joyrothandle>());
  EXPECT_EQ(s->direction(), 90);
  EXPECT_EQ(s->image_angle, 90);
  EXPECT_EQ(s->sprite_name(), "s_sol_machready_idle");
  EXPECT_EQ(s->image_speed, 0);
  move(0, kAimX - 40, kAimY);  // 180 degrees
  step(2);                     // the knob follows in the first, the soldier reads it in the next
  // The two angles are read apart: direction already follows the stick to 180, while image_angle,
  // the way he is drawn, still shows the 90 of the frame before.
  EXPECT_EQ(s->direction(), 180);
  EXPECT_EQ(s->image_angle, 90) << "the facing trails by one frame";
  step();
  EXPECT_EQ(s->image_angle, 180);
  EXPECT_EQ(s->x, x0);
  EXPECT_EQ(s->y, y0);
  EXPECT_EQ(s->alarm[0], -1) << "aiming alone does not fire";

  // Released: the still pose, direction at the last aim angle.
  up(0);
  step(3);
  EXPECT_EQ(s->sprite_name(), "sprite_sol_idle");
  EXPECT_EQ(s->direction(), 180);
}

TEST_F(Prepared, WalkingWithTheStickWhileDraggingOnTheFirePadMovesAt3AndFiresAlongTheDrag) {
  object_sol_idle* s = selected();
  down(0, kMoveX, kMoveY);
  step(2);
  move(0, kMoveX, kMoveY + 40);  // down the screen: 270
  step(2);
  down(1, kFireX, kFireY);
  step(2);
  move(1, kFireX + 40, kFireY);  // fire along 0
  step(4);
  // Two inputs share one soldier: the stick gives his direction, 270, and the fire drag his
  // facing, 0. Firing also halves the walking speed of 6.
  EXPECT_EQ(s->speed(), 3);
  EXPECT_EQ(s->direction(), 270);
  EXPECT_EQ(s->image_angle, 0);
  EXPECT_EQ(s->sprite_name(), "s_sol_machfire_move");
  up(0);
  up(1);
  step(3);
}

TEST_F(Prepared, DraggedOntoTheFirePadAJoystickLetsGoAndTheFingerDragsTheFireBox) {
  down(0, kMoveX, kMoveY);
  step(3);
  ASSERT_TRUE(w().exists<o_joymovehandle>());
  for (int i = 1; i <= 10; ++i) {
    // Only x changes, so the finger arrives on the fire pad at the height of the move pad.
    move(0, kMoveX + (kFireX - kMoveX) * i / 10, kMoveY);
    step();
  }
  step(3);
  EXPECT_FALSE(w().exists<o_joymovehandle>());
  EXPECT_EQ(w().first<o_joymove_frame>()->joymovetouch, 0);
  EXPECT_TRUE(w().exists<o_rf_box>());
  up(0);
  step(3);
}

TEST_F(Prepared, WithTheInventoryOpenATapOnlyTurnsHim) {
  tap(kInvX, kInvY);
  step(2);
  object_sol_idle* s = selected();
  down(0, kGroundX, kGroundY);
  step(3);
  ASSERT_TRUE(w().exists<object_pointtarget>());
  // The ready pose in place of the firing one, together with the idle alarm below, shows that he
  // takes up the aim without starting to shoot.
  EXPECT_EQ(s->sprite_name(), "s_sol_machready_idle");
  EXPECT_EQ(s->image_index, 0);
  EXPECT_EQ(s->alarm[0], -1);
  up(0);
  step(2);
}

}  // namespace
