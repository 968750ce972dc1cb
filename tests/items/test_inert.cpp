// Ghosts are inert, and so are placed items whose own rules are not in yet:
// zombies pressing on a barrier ghost wear nothing and are cut by nothing.

#include "battle/horde/zombie.h"
#include "engine/core/geometry.h"
#include "placed_fixture.h"

namespace {

using items_test::Placing;

// A zombie held in front of an item: it keeps its health, so it stays.
class Pressing : public Placing {
 protected:
  battle::o_z01_idle* zombie_at_front(eng::Instance& item) {
    auto* z = w().create<battle::o_z01_idle>(item.x + eng::lengthdir_x(5, item.image_angle),
                                             item.y + eng::lengthdir_y(5, item.image_angle));
    z->zomb01health = 1000;
    return z;
  }
};

TEST_F(Pressing, BarrierGhostsAreNotWornAndCutNoZombie) {
  for (const char* kind : {"object_item_woodspike", "object_item_barbedfence",
                           "object_item_wirefence", "o_it_cemwall"}) {
    eng::Instance* g = ghost(kind);
    level.step();
    battle::o_z01_idle* z = zombie_at_front(*g);
    g->alarm[0] = -1;
    level.step();
    EXPECT_EQ(field(*g, "life"), 100) << kind;
    EXPECT_EQ(g->alarm[0], -1) << kind;
    EXPECT_EQ(z->zomb01health, 1000) << kind;
    z->destroy();
    g->destroy();
  }
}

TEST_F(Pressing, APlacedFenceIsWornByTheZombieAtItsFront) {
  eng::Instance* fence = ghost("object_item_wirefence");
  level.step();
  set(*fence, "placed", 1);
  level.step();
  zombie_at_front(*fence);
  level.step();
  EXPECT_LT(field(*fence, "life"), 100);
}

}  // namespace
