// The colony house's sliding door and its button, the roof that fades over a
// soldier, the coming-soon area, and the lifetimes of the blast dressing and
// the ambient smoke.

#include <array>
#include <string>

#include "battle/effects/ambient_smoke.h"
#include "battle/effects/blast_effects.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/popup.h"
#include "battle/level/colony_house.h"
#include "combat_fixture.h"

namespace {

using namespace battle;

class House : public combat_test::Combat {
 protected:
  object_colonydoor& door() { return *w().first<object_colonydoor>(); }
  // The selected soldier put somewhere; the ring follows him at the end of
  // the frame, and what looks at the ring sees him there in the next.
  void put_selected(double x, double y) {
    object_sol_idle* s = selected();
    s->move_to(x, y);
    step(2);
  }
  // The MOVE stick held towards `dy` (-1 up, +1 down) for `frames` frames.
  void walk(double dy, int frames) {
    down(0, hud_test::kMoveX, hud_test::kMoveY);
    step();
    move(0, hud_test::kMoveX, hud_test::kMoveY + 40 * dy);
    step(frames);
    up(0);
    step();
  }
  void press_button() {
    const object_coldoorask* b = w().first<object_coldoorask>();
    ASSERT_NE(b, nullptr);
    tap(view_x(*b), view_y(*b));
  }
  double button_frame() {
    const object_coldoorask* b = w().first<object_coldoorask>();
    return b ? b->image_index : -1;
  }
};

TEST_F(House, TheDoorButtonOpensTheDoorForTheSoldierAndShutsItBehindHim) {
  const double closed_x = door().x;
  put_selected(closed_x, 714);  // right below the door
  ASSERT_TRUE(w().exists<object_coldoorask>()) << "standing at the shut door";
  EXPECT_EQ(w().first<object_coldoorask>()->x, closed_x + 50);

  walk(-1, 40);
  EXPECT_GT(selected()->y, 696) << "the shut door stops him";

  press_button();
  EXPECT_EQ(door().doorclosed, 0);
  step(18);
  EXPECT_EQ(door().x, closed_x - 180) << "18 frames of 10 pixels";
  EXPECT_EQ(w().first<object_coldoorask>()->image_index, 1);
  walk(-1, 60);
  EXPECT_LT(selected()->y, 640) << "through the doorway into the house";
  walk(1, 60);
  EXPECT_GT(selected()->y, 720) << "and out again";

  put_selected(closed_x, 714);  // back at the doorway: the button is there again
  press_button();
  step(5);
  EXPECT_EQ(door().x, closed_x - 180 + 10 * 7) << "sliding shut from the frame of the press";
  press_button();
  EXPECT_EQ(door().doorclosed, 0) << "a press while it slides turns it round at once";
  step(30);
  EXPECT_EQ(door().x, closed_x - 180);
}

// The button shows what a press will do: "shut it" while the door is open or
// opening, "open it" while it is shut or closing, also on a button made anew.
TEST_F(House, TheButtonShowsShutItWhileTheDoorIsOpenOrOpening) {
  const double closed_x = door().x;
  put_selected(closed_x, 714);
  EXPECT_EQ(button_frame(), 0) << "shut";
  press_button();
  EXPECT_EQ(button_frame(), 1) << "opening, " << door().x - closed_x << " px from shut";
  step(18);
  ASSERT_EQ(door().x, closed_x - 180);
  EXPECT_EQ(button_frame(), 1) << "open";
  press_button();
  EXPECT_EQ(button_frame(), 0) << "closing, " << door().x - closed_x << " px from shut";
  step(18);
  ASSERT_EQ(door().x, closed_x);
  EXPECT_EQ(button_frame(), 0) << "shut again";

  press_button();
  step(18);
  put_selected(closed_x, 900);
  step();
  ASSERT_FALSE(w().exists<object_coldoorask>());
  put_selected(closed_x, 714);
  EXPECT_EQ(button_frame(), 1) << "open, the button made again";
}

struct DoorwayPress {
  const char* where;
  double dx;  // from the button's centre, along the doorway
  bool works_the_door;
};

class DoorwayPresses : public House, public ::testing::WithParamInterface<DoorwayPress> {};

// With the door open and a zombie in the doorway, a press held on the
// doorway shoots it; only a press on the button as drawn works the door.
TEST_P(DoorwayPresses, OnlyThePressOnTheButtonWorksTheDoor) {
  const DoorwayPress& p = GetParam();
  const double closed_x = door().x;
  door().doorclosed = 0;
  door().x = closed_x - 180;
  put_selected(closed_x + 50, 714);  // below the button, clear of the doorway
  const object_coldoorask* b = w().first<object_coldoorask>();
  ASSERT_NE(b, nullptr);
  frozen_zombie(b->x - 90, b->y);
  object_sol_idle* s = selected();
  const double rounds = s->machineammo;
  down(0, view_x(*b) + p.dx, view_y(*b));
  step(12);
  up(0);
  step(2);
  EXPECT_EQ(door().doorclosed, p.works_the_door ? 1 : 0);
  if (p.works_the_door) {
    EXPECT_EQ(s->machineammo, rounds);
  } else {
    EXPECT_LT(s->machineammo, rounds);
  }
}

INSTANTIATE_TEST_SUITE_P(House, DoorwayPresses,
                         ::testing::Values(DoorwayPress{"ButtonCentre", 0, true},
                                           DoorwayPress{"ButtonRim", -24, true},
                                           DoorwayPress{"BesideTheButton", -36, false},
                                           DoorwayPress{"ZombieInTheDoorway", -90, false}),
                         [](const ::testing::TestParamInfo<DoorwayPress>& row_info) {
                           return std::string(row_info.param.where);
                         });

TEST_F(House, TheButtonGoesWhenTheSoldierWalksAwayAndComesBackWithHim) {
  const double closed_x = door().x;
  put_selected(closed_x, 714);  // right below the door
  ASSERT_TRUE(w().exists<object_coldoorask>());
  put_selected(closed_x, 900);
  step();
  EXPECT_FALSE(w().exists<object_coldoorask>());
  put_selected(closed_x, 714);  // right below the door
  EXPECT_TRUE(w().exists<object_coldoorask>());
}

// The button is the door's, not a place to aim at: held, it shoots nothing.
TEST_F(House, AFingerHeldOnTheDoorButtonWorksTheDoorAndFiresNoRound) {
  put_selected(door().x, 714);
  const object_coldoorask* b = w().first<object_coldoorask>();
  ASSERT_NE(b, nullptr);
  object_sol_idle* s = selected();
  const double angle = s->image_angle, rounds = s->machineammo;
  down(0, view_x(*b), view_y(*b));
  step(12);
  EXPECT_EQ(door().doorclosed, 0);
  EXPECT_FALSE(w().exists<object_pointtarget>());
  EXPECT_EQ(s->image_angle, angle);
  EXPECT_EQ(s->machineammo, rounds);
  up(0);
  step(2);
}

// A door still sliding shut: the button stands beside the door where it is,
// by the soldier, so he can turn it round.
TEST_F(House, AtADoorStillClosingTheButtonStandsBesideItWhereItIs) {
  const double closed_x = door().x;
  door().doorclosed = 1;
  door().x = closed_x - 150;
  put_selected(closed_x - 130, 714);
  const object_coldoorask* b = w().first<object_coldoorask>();
  ASSERT_NE(b, nullptr) << "the door at " << door().x;
  EXPECT_EQ(b->x, closed_x - 150 + 10 + 50) << "made in the frame after the ring came";
  step(3);
  ASSERT_TRUE(w().exists<object_coldoorask>()) << "and it stays by him";
  press_button();
  EXPECT_EQ(door().doorclosed, 0);
}

TEST_F(House, TheRoofFadesIn50FramesUnderASoldierAndReturnsIn20) {
  o_colroof01& roof = *w().first<o_colroof01>();
  put_selected(480, 500);
  step(49);
  EXPECT_NEAR(roof.image_alpha, 0, 1e-9);
  step(30);
  EXPECT_EQ(roof.image_alpha, 0) << "it stops at nothing";
  put_selected(480, 900);
  step(18);
  EXPECT_NEAR(roof.image_alpha, 1, 1e-9);
  step(5);
  EXPECT_EQ(roof.image_alpha, 1);
}

TEST_F(House, TheComingSoonAreaSaysSoUnlessAnotherMessageIsUp) {
  const o_notavailyet& area = *w().first<o_notavailyet>();
  raise_popup(w(), 3);
  put_selected(area.x + 150, area.y + 110);
  EXPECT_EQ(w().first<o_popup>()->popmessage, 3);
  remove_popups(w());
  step();
  ASSERT_TRUE(w().exists<o_popup>());
  EXPECT_EQ(w().first<o_popup>()->popmessage, 0);
  EXPECT_EQ(popup_text(0), "AVAILABLE IN UPCOMING UPDATE");
}

struct Lifetime {
  const char* kind;
  int frames;
};

TEST_F(House, EachEffectLastsItsFramesAndNoneOutlivesTheLevel) {
  constexpr std::array<Lifetime, 4> kLifetimes = {{
      {"o_bigdust01", 300},
      {"o_msprk01", 10},
      {"o_bullblood01", 10},
      {"o_fire_explo_eff01", 10},
  }};
  for (const Lifetime& l : kLifetimes) {
    SCOPED_TRACE(l.kind);
    const eng::Id id = w().create(eng::Kinds::find(l.kind), 600, 600)->id();
    step(l.frames - 1);
    EXPECT_NE(w().get(id), nullptr);
    step();
    EXPECT_EQ(w().get(id), nullptr);
  }
  const o_fire_explo_eff01* flash = w().create<o_fire_explo_eff01>(600, 600);
  step(4);
  EXPECT_EQ(flash->image_xscale, 3);
  step(2);
  EXPECT_EQ(flash->image_xscale, 3) << "it stops swelling at 3";

  // A smoke cloud goes once it has drifted past the view's left edge.
  const eng::View& v = w().view();
  o_env_smoke01* cloud = w().create<o_env_smoke01>(v.x + 100, v.y + 200);
  const eng::Id cloud_id = cloud->id();
  int frames = 0;
  while (w().get(cloud_id) && frames < 1000) {
    step();
    ++frames;
  }
  EXPECT_LT(frames, 1000);
  EXPECT_GT(frames, 100 / 1.5) << "not before it left the view";

  for (const Lifetime& l : kLifetimes) w().create(eng::Kinds::find(l.kind), 600, 600);
  w().create<o_env_smoke01>(600, 600);
  w().goto_room(eng::Rooms::find("rm_GameOver"));
  step();
  for (const Lifetime& l : kLifetimes) EXPECT_TRUE(w().list(eng::Kinds::find(l.kind)).empty());
  EXPECT_FALSE(w().exists<o_env_smoke01>());
}

}  // namespace
