// A sticky bomb rides the zombie that walked over it. Killed, that zombie
// becomes a body under the same id; the bomb stays where it fell and the
// next zombie over it carries it on, still blowing 100 frames after the
// first pick-up.

#include "battle/horde/zombie.h"
#include "explosives_fixture.h"

namespace {

using battle::o_z01_idle;
using explosives_test::Explosives;

class StickyCarrier : public Explosives {
 protected:
  void SetUp() override {
    Explosives::SetUp();
    for (o_z01_idle* z : w().all<o_z01_idle>()) z->destroy();
    bomb = static_cast<battle::StickBomb*>(put("object_it_StickBomb", gx(), gy()));
    level.step();
  }
  // A zombie that stands where it is put.
  o_z01_idle* zombie(double x, double y) {
    o_z01_idle* z = w().create<o_z01_idle>(x, y);
    z->state = "Standing";
    return z;
  }

  battle::StickBomb* bomb = nullptr;
};

TEST_F(StickyCarrier, TheNextZombieOverItCarriesOnTheBombOfOneThatWasKilled) {
  o_z01_idle* first = zombie(bomb->x, bomb->y);
  const eng::Id first_id = first->id();
  level.step();  // picked up
  ASSERT_EQ(bomb->target, first_id);
  first->move_to(gx(40), gy());
  level.step(10);
  EXPECT_EQ(bomb->x, gx(40)) << "it rides its zombie";
  first->zomb01health = 0;
  level.step(3);
  ASSERT_FALSE(w().get_as<o_z01_idle>(first_id)) << "a body now";
  EXPECT_EQ(bomb->target, eng::noone);
  EXPECT_EQ(bomb->x, gx(40)) << "left where its zombie fell";

  o_z01_idle* next = zombie(bomb->x, bomb->y);
  level.step();
  EXPECT_EQ(bomb->target, next->id());
  next->move_to(gx(80), gy());
  const eng::Id id = bomb->id();
  // Picked up at frame 1 of 100: 14 frames have gone by.
  EXPECT_EQ(frames_until_gone(id, 100), 86);
  EXPECT_EQ(w().first<battle::o_mineradius>()->x, gx(80)) << "it blew on the second zombie";
}

}  // namespace
