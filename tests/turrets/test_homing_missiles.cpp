// The homing missile: it finds a zombie that walks, bursts on it into a mine
// blast area, and vanishes when no zombie is left.

#include "battle/horde/zombie_ai.h"
#include "battle/rules/items_control.h"
#include "battle/rules/placed_stubs.h"
#include "engine/core/rooms.h"
#include "engine/exact_gap.h"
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

// A missile seeks a zombie whose box lies under 2000 px from its own, and
// flies straight on at 20 when the zombie is over 2000 away; at exactly 2000
// it does neither. A long bare field, a zombie standing due east.
struct SeekCase {
  double gap;
  double targetmade;
  double speed;
};

void PrintTo(const SeekCase& c, std::ostream* os) { *os << "at " << c.gap; }

class Seeking : public ::testing::TestWithParam<SeekCase> {
 protected:
  void SetUp() override {
    game::register_game();
    eng::Rooms::add(
        {.name = "long_field", .width = 3000, .height = 400, .build = [](eng::World& w) {
           w.create<battle::o_zcontroller>(0, 0);
           w.create<battle::o_items_control>(0, 0);
         }});
    level = std::make_unique<level_test::Level>(false);
    level->w().start(eng::Rooms::find("long_field"));
  }
  std::unique_ptr<level_test::Level> level;
};

TEST_P(Seeking, ItSeeksUnder2000FliesStraightOver2000AndAtExactly2000DoesNeither) {
  const SeekCase& c = GetParam();
  eng::World& w = level->w();
  auto* missile = w.create<items::o_homammo>(100, 200);
  auto* z = w.create<battle::o_z01_idle>(2500, 200);
  z->state = "Standing";
  exact_gap::put_at_gap(*z, *missile, c.gap);
  level->step();
  EXPECT_EQ(missile->targetmade, c.targetmade);
  EXPECT_EQ(missile->speed(), c.speed);
}

INSTANTIATE_TEST_SUITE_P(Turrets, Seeking,
                         ::testing::Values(SeekCase{1999.5, 1, 3}, SeekCase{2000, 0, 3},
                                           SeekCase{2000.5, 0, 20}));

}  // namespace
