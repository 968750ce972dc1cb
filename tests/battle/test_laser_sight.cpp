// The sniper's laser sight: made while the sniper rifle is shown and aimed,
// gone with the switch's change, tinting the zombies on it; the aim line the
// rules table draws.

#include "battle/squad/laser_sight.h"
#include "battle/squad/soldier.h"
#include "combat_fixture.h"

namespace {

using namespace battle;
using combat_test::Combat;

constexpr double kSwitchX = 745, kWeaponY = 250;

class Laser : public Combat {
 protected:
  // The sniper rifle aimed straight right, a frozen zombie on the line and
  // another beside it.
  void aim_the_sniper() {
    object_sol_idle* s = selected();
    hold(*s, "sniper rifle");
    on_line = frozen_zombie(s->x + 300, s->y);
    beside = frozen_zombie(s->x + 300, s->y + 120);
    hold_at(s->x + 500, s->y);
    step(3);
  }
  o_z01_idle* on_line = nullptr;
  o_z01_idle* beside = nullptr;
};

TEST_F(Laser, AimingTheSniperRifleMakesOneLaserThatTintsTheZombiesOnIt) {
  aim_the_sniper();
  ASSERT_EQ(frame_of("object_weap_switch"), 2);
  EXPECT_EQ(w().count<o_sniperlazer>(), 1);
  EXPECT_EQ(on_line->image_blend, eng::c_red);
  EXPECT_EQ(beside->image_blend, eng::c_white);
}

// The zombie pass steps after the sight and tints the zombies it moves by
// their status; a frozen zombie it leaves as the sight made it.
TEST_F(Laser, AWalkingZombieOnTheLineShowsTheZombiePassesTint) {
  aim_the_sniper();
  on_line->set_status(&o_z01_idle::normal);
  on_line->alarm[o_z01_idle::kFreezeTimer] = -1;
  step();
  EXPECT_EQ(on_line->image_blend, eng::c_white);
}

TEST_F(Laser, TheLaserStaysAfterTheAimButGoesInTheFrameTheSwitchLeavesTheSniper) {
  aim_the_sniper();
  up(0);
  step(3);
  EXPECT_EQ(w().count<o_sniperlazer>(), 1) << "no longer aiming, still riding on him";
  EXPECT_EQ(on_line->image_blend, eng::c_red);
  down(0, kSwitchX, kWeaponY);
  step();
  EXPECT_EQ(frame_of("object_weap_switch"), 0);
  EXPECT_FALSE(w().exists<o_sniperlazer>());
  EXPECT_EQ(on_line->image_blend, eng::c_white);
}

TEST_F(Laser, TheMachineGunsReadyPoseMakesNoLaser) {
  object_sol_idle* s = selected();
  s->set_sprite(soldier_sprite::kReady);
  step(3);
  EXPECT_FALSE(w().exists<o_sniperlazer>());
}

}  // namespace
