// The homing missile: it finds a zombie that walks, bursts on it into a mine
// blast area, and vanishes when no zombie is left.

#include "battle/rules/placed_stubs.h"
#include "items/turrets/turret_projectiles.h"
#include "turret_fixture.h"

namespace {

using namespace turret_test;

TEST_F(Turrets, AHomingMissileReachesAWalkingZombie) {
  open_gates();
  // The zombie walks across the turret's front towards the squad; the
  // squad's shots take nothing from it, so only the blast can end it.
  items::TurretHead* head = rotating("object_item_homturrent", 800, 1150);
  battle::o_z01_idle* z = w().create<battle::o_z01_idle>(600, 850);
  z->zomb01health = 1e9;
  const eng::Id id = z->id();
  ASSERT_TRUE(level.step_until([&] { return head->ammo < 100; }, 100));
  ASSERT_EQ(count("o_homammo"), 1);
  const double x0 = z->x, y0 = z->y;
  bool seen_homing = false;
  ASSERT_TRUE(level.step_until(
      [&] {
        for (eng::Instance* m : battle::all_named(w(), "o_homammo")) {
          seen_homing = seen_homing || battle::field_or(*m, "targetmade", 0) == 2;
          EXPECT_LE(m->speed(), items::o_homammo::kTopSpeed + 1e-9);
        }
        return w().exists<battle::o_mineradius>();
      },
      200))
      << "the missile never burst";
  EXPECT_TRUE(seen_homing);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_GT(eng::point_distance(x0, y0, z->x, z->y), 20) << "the zombie was on the move";
  EXPECT_EQ(count("o_homammo"), 0);
  step(2);
  EXPECT_EQ(w().get_as<battle::o_z01_idle>(id), nullptr) << "blown apart by the blast";
}

TEST_F(Turrets, MissilesVanishWhenTheLastZombieIsGone) {
  open_gates();
  items::TurretHead* head = rotating("object_item_homturrent");
  battle::o_z01_idle* z = target(kX + 390, kY);
  ASSERT_TRUE(level.step_until([&] { return head->ammo < 100; }, 100));
  ASSERT_EQ(count("o_homammo"), 1);
  z->destroy();
  step();
  EXPECT_EQ(count("o_homammo"), 0);
  EXPECT_FALSE(w().exists<battle::o_mineradius>()) << "quietly, without a blast";
}

}  // namespace
