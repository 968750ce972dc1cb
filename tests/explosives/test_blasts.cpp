// Hits and blasts: the gas canister takes four bullet hits, one a frame
// (machine-gun bullets here: the rules table ends the bullet group's rounds
// on any placed item before the canister's own step),
// and flares up; an explosion's blast area kills the zombies in it, paying
// 20 each through the kill routine once; a thrown bomb ends only its own
// selection.

#include <algorithm>
#include <vector>

#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/squad/projectiles.h"
#include "explosives_fixture.h"

namespace {

using explosives_test::Explosives;

class Blasts : public Explosives {};

TEST_F(Blasts, FourHitsOneAFrameTurnTheCanisterIntoAFlashThatBlows30FramesLater) {
  eng::Instance* gas = put("object_it_gas", gx(), gy());
  level.step();
  for (int hit = 1; hit <= 3; ++hit) {
    w().create<battle::o_assaultbullet>(gas->x, gas->y)->set_speed(0);
    level.step(2);
    EXPECT_EQ(field(*gas, "life"), 4 - hit);
    EXPECT_EQ(gas->image_index, hit);
  }
  for (battle::o_assaultbullet* b : w().all<battle::o_assaultbullet>()) b->destroy();
  w().create<battle::o_assaultbullet>(gas->x, gas->y)->set_speed(0);
  level.step(2);
  EXPECT_EQ(w().count<items::object_it_gas>(), 0);
  ASSERT_EQ(w().count<items::o_gasflash>(), 1);
  const eng::Id flash = w().first<items::o_gasflash>()->id();
  EXPECT_EQ(blasts(), 0);
  EXPECT_EQ(frames_until_gone(flash, 40), 30) << "31 frames after the hit";
  EXPECT_EQ(blasts(), 1);
}

// Once hit, a canister leaks: a puff at it the frame after its life drops,
// then one every 50 frames, until it is hit again or blown.
TEST_F(Blasts, AHitCanisterLeaksAPuffTheFrameAfterThenEveryFiftyFrames) {
  eng::Instance* gas = put("object_it_gas", gx(), gy());
  level.step();
  w().create<battle::o_assaultbullet>(gas->x, gas->y)->set_speed(0);
  level.step();  // the hit counts
  eng::Id newest = eng::noone;
  for (battle::o_buls01* p : w().all<battle::o_buls01>()) newest = std::max(newest, p->id());
  std::vector<int> puffs;
  for (int f = 1; f <= 160; ++f) {
    level.step();
    if (f == 1) {
      ASSERT_EQ(field(*gas, "life"), 3) << "the hit is taken in the frame after it";
    }
    for (battle::o_buls01* p : w().all<battle::o_buls01>()) {
      if (p->id() <= newest) continue;
      newest = p->id();
      if (p->xstart == gas->x && p->ystart == gas->y) puffs.push_back(f);
    }
  }
  EXPECT_EQ(puffs, (std::vector<int>{2, 52, 102, 152}));
}

TEST_F(Blasts, AGhostCanisterTakesNoHits) {
  eng::Instance* gas = ghost("object_it_gas");
  level.step();
  w().create<battle::o_assaultbullet>(gas->x, gas->y)->set_speed(0);
  level.step(3);
  EXPECT_EQ(field(*gas, "life"), 4);
}

TEST_F(Blasts, AnExplosionKillsTheZombiesInItsAreaAndPays20EachOnce) {
  eng::Instance* stick = put("object_it_DemoStick", gx(), gy());
  level.step();
  for (battle::o_z01_idle* z : w().all<battle::o_z01_idle>()) z->destroy();
  std::vector<eng::Id> zombies;
  for (int k = 0; k < 3; ++k) {
    zombies.push_back(w().create<battle::o_z01_idle>(stick->x + 10 * k - 10, stick->y)->id());
  }
  const double cash = soldier()->cash;
  static_cast<items::object_it_DemoStick*>(stick)->set_off();
  level.step(40);
  for (eng::Id z : zombies) EXPECT_FALSE(w().get_as<battle::o_z01_idle>(z));
  EXPECT_EQ(soldier()->cash, cash + 3 * 20);
}

TEST_F(Blasts, ABlastSetsOffTheStickNextToItOneFrameLater) {
  eng::Instance* first = put("object_it_DemoStick", gx(), gy());
  eng::Instance* second = put("object_it_DemoStick", gx(30), gy());
  level.step();
  const eng::Id next = second->id();
  static_cast<items::object_it_DemoStick*>(first)->set_off();
  level.step();
  EXPECT_FALSE(gone(next));
  level.step(2);
  EXPECT_TRUE(gone(next)) << "the blast area reaches it, then its own fuse of 1";
}

TEST_F(Blasts, AThrownBombEndsOnlyItsOwnSelection) {
  set(*soldier(), "lavbombmade", 1);
  w().create(eng::Kinds::find("object_it_LavaBomb"), soldier()->x, soldier()->y);
  level.globals().itemselected = 0;  // the inventory closed during the flight
  level.step();
  level.globals().itemselected = 1;  // and a new cell picked
  level.step(30);
  EXPECT_EQ(level.globals().itemselected, 1);
}

}  // namespace
