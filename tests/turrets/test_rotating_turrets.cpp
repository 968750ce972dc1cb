// The rotating turrets from outside: the first shot P frames after a zombie
// comes within range, one round a shot, the damage of each projectile, the
// heads' sweep and hold in the preparation phase, the dry blow-up and the
// lines of fire.

#include <cmath>

#include "battle/effects/effects.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/placed_stubs.h"
#include "engine/exact_gap.h"
#include "turret_fixture.h"

namespace {

using namespace turret_test;

struct Kind {
  const char* ghost;
  const char* projectile;
  double range;   // R
  int period;     // P
  double rounds;  // start amount
  double damage;  // a hit on a zombie; 0 for the missile, whose blast bursts it
};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.ghost; }

constexpr Kind kKinds[] = {
    {"object_item_turrent", "o_turrbullet", 500, 7, 200, 3},
    {"object_item_spturrent", "o_spammo", 300, 40, 200, 5},
    {"object_item_arrturrent", "o_arrammo", 300, 30, 200, 3},
    {"object_item_homturrent", "o_homammo", 400, 90, 100, 0},
};

// The yard east of the house, open for 1000 px southward.
constexpr double kOpenX = 1000, kOpenY = 300;

class EveryRotating : public Turrets, public ::testing::WithParamInterface<Kind> {};

TEST_P(EveryRotating, FirstShotComesPFramesAfterAZombieComesWithinRange) {
  const Kind& k = GetParam();
  open_gates();
  items::TurretHead* head = rotating(k.ghost);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->ammo, k.rounds);
  battle::o_z01_idle* z = target(kX + 200, kY);
  step();  // the frame it comes within range
  step(k.period - 1);
  EXPECT_EQ(head->ammo, k.rounds) << "no shot before P frames";
  EXPECT_EQ(count(k.projectile), 0);
  step();
  EXPECT_EQ(head->ammo, k.rounds - 1) << "one round a shot";
  EXPECT_EQ(count(k.projectile), 1);
  EXPECT_NEAR(head->image_angle, 0, 1e-9) << "faces its target";
  if (k.damage == 0) return;  // the missile's blast has taken the zombie
  step(k.period);
  EXPECT_EQ(head->ammo, k.rounds - 2) << "and again every P frames";
  (void)z;
}

TEST_P(EveryRotating, EachHitTakesItsDamage) {
  const Kind& k = GetParam();
  open_gates();
  items::TurretHead* head = rotating(k.ghost);
  // Where the bullet's point, tested every 30 px, lands on it.
  battle::o_z01_idle* z = target(kX + 165, kY);
  const eng::Id id = z->id();
  ASSERT_TRUE(level.step_until([&] { return head->ammo < k.rounds; }, 200));
  if (k.damage > 0) {
    ASSERT_TRUE(level.step_until([&] { return z->zomb01health < 1000; }, 60));
    EXPECT_DOUBLE_EQ(z->zomb01health, 1000 - k.damage);
  } else {
    ASSERT_TRUE(level.step_until([&] { return w().exists<battle::o_mineradius>(); }, 200));
    EXPECT_EQ(count("o_homammo"), 0) << "the missile bursts into a blast area";
    step(2);
    EXPECT_EQ(w().get_as<battle::o_z01_idle>(id), nullptr) << "which blows the zombie apart";
  }
}

// In the preparation phase a head facing a zombie in range holds still and
// spends nothing; out of range it sweeps a degree a frame.
TEST_P(EveryRotating, HeadsHoldTheirFireInThePreparationPhaseAndKeepSweeping) {
  const Kind& k = GetParam();
  ASSERT_TRUE(w().exists<battle::object_maingateswitch>());
  items::TurretHead* head = rotating(k.ghost);
  battle::o_z01_idle* z = target(kX + 150, kY);
  step(3 * k.period + 1);
  EXPECT_EQ(head->ammo, k.rounds);
  EXPECT_EQ(count(k.projectile), 0);
  EXPECT_NEAR(head->image_angle, 0, 1e-9);
  z->move_to(kX + 800, kY);
  step(10);
  EXPECT_NEAR(head->image_angle, 10, 1e-9);
  EXPECT_NEAR(head->direction(), 10, 1e-9);
  EXPECT_EQ(head->ammo, k.rounds);
}

// The range is the gap between the boxes, R itself excluded. Exactly R
// away the head sweeps with its timer cancelled; a pixel nearer it stands,
// its timer runs and it fires; and a zombie that steps back out to exactly
// R as the timer runs out is not shot at. (The zombie stands below the head:
// the boxes' upright edges lie on whole pixels, so the gap can be R exactly.)
TEST_P(EveryRotating, TheRangeEndsJustShortOfR) {
  const Kind& k = GetParam();
  open_gates();
  items::TurretHead* head = rotating(k.ghost, kOpenX, kOpenY);
  battle::o_z01_idle* z = target(kOpenX, kOpenY + 600);
  exact_gap::put_at_gap(*z, *head, k.range, exact_gap::Side::kBelow);
  step(k.period + 2);
  EXPECT_EQ(head->ammo, k.rounds);
  EXPECT_NEAR(head->image_angle, k.period + 2, 1e-9) << "sweeping";
  EXPECT_EQ(head->alarm[items::TurretHead::kFireTimer], -1);

  exact_gap::put_at_gap(*z, *head, k.range - 1, exact_gap::Side::kBelow);
  step();
  const double still = head->image_angle;
  ASSERT_TRUE(
      level.step_until([&] { return head->alarm[items::TurretHead::kFireTimer] == 1; }, k.period));
  EXPECT_EQ(head->image_angle, still) << "standing while in range";
  exact_gap::put_at_gap(*z, *head, k.range, exact_gap::Side::kBelow);
  step();
  EXPECT_EQ(head->ammo, k.rounds) << "out of range when its timer ran out";

  exact_gap::put_at_gap(*z, *head, k.range - 1, exact_gap::Side::kBelow);
  step(k.period + 1);
  EXPECT_EQ(head->ammo, k.rounds - 1) << "a pixel inside, it fires";
}

TEST_P(EveryRotating, ADryHeadBlowsUpWithItsBodyWhenAZombieComesWithinRange) {
  const Kind& k = GetParam();
  items::TurretHead* head = rotating(k.ghost);
  head->ammo = 0;
  const eng::Id id = head->id();
  battle::o_z01_idle* z = target(kX + 800, kY);
  step(5);
  ASSERT_NE(w().get(id), nullptr) << "a dry turret stays while nothing is in range";
  EXPECT_NE(w().at_point<battle::o_itemscollision>(kX, kY), nullptr);
  z->move_to(kX + 150, kY);
  step();
  EXPECT_EQ(w().get(id), nullptr);
  EXPECT_EQ(w().at_point<battle::o_itemscollision>(kX, kY), nullptr) << "nor its body";
  step();
  EXPECT_EQ(w().count<items::TurretControl>(), 0) << "the control goes with the last head";
}

INSTANTIATE_TEST_SUITE_P(Turrets, EveryRotating, ::testing::ValuesIn(kKinds),
                         [](const auto& row) { return std::string(row.param.ghost); });

// A wall on the line: no shot, nothing spent, the head stands still; the
// homing turret fires across a placed item, the others do not.
TEST_F(Turrets, WallsStopEveryLineOfFirePlacedItemsAllButTheMissiles) {
  open_gates();
  items::TurretHead* gun = rotating("object_item_turrent", kX, kY);
  items::TurretHead* missiles = rotating("object_item_homturrent", kX, kY + 300);
  target(kX + 200, kY);
  target(kX + 200, kY + 300);
  eng::Instance* brick = w().create(eng::Kinds::find("o_it_brick"), kX + 100, kY);
  battle::set_field_named(*brick, "placed", 1);
  brick->image_angle = 90;
  eng::Instance* wall = w().create<battle::object_coll02>(kX + 100, kY + 280);
  step(100);
  EXPECT_EQ(gun->ammo, 200) << "a placed item blocks the machine gun";
  EXPECT_EQ(missiles->ammo, 100) << "a wall blocks the missiles";
  wall->destroy();
  step(91);
  EXPECT_EQ(missiles->ammo, 99) << "and across the brick they fly";
  EXPECT_EQ(gun->ammo, 200);
}

// Whichever way the head turns, its bullets leave clear of its own body.
TEST_F(Turrets, BulletsFlyClearOfTheirOwnBodyAtEveryAngle) {
  open_gates();
  items::TurretHead* head = rotating("object_item_turrent");
  for (double a = 0; a < 360; a += 15) {
    battle::o_z01_idle* z = target(kX + eng::lengthdir_x(160, a), kY + eng::lengthdir_y(160, a));
    for (eng::Instance* b : battle::all_named(w(), "o_turrbullet")) b->destroy();
    const double rounds = head->ammo;
    ASSERT_TRUE(level.step_until([&] { return head->ammo < rounds; }, 20)) << a;
    EXPECT_EQ(count("o_turrbullet"), 1) << "at " << a << " degrees";
    z->destroy();
    step(10);
  }
}

// A dry turret can be cleared away: its body offers DESTROY alone.
TEST_F(Turrets, ADryBodyOffersOnlyTheDestroyOption) {
  items::TurretHead* head = rotating("object_item_spturrent");
  auto* body = dynamic_cast<items::TurretBody*>(w().at_point<battle::o_itemscollision>(kX, kY));
  ASSERT_NE(body, nullptr);
  EXPECT_STREQ(body->option_string(), "SpearTurret");
  head->ammo = 0;
  EXPECT_STREQ(body->option_string(), items::kDryTurretOption);
}

// Two turrets of a kind share one control, each with its own rounds; the
// shadow goes with its body.
TEST_F(Turrets, TurretsOfAKindShareOneControl) {
  open_gates();
  items::TurretHead* a = rotating("object_item_arrturrent", kX, kY);
  items::TurretHead* b = rotating("object_item_arrturrent", kX, kY - 200);
  EXPECT_EQ(w().count<items::o_ArrowTurr_Control>(), 1);
  EXPECT_EQ(count("o_arrturshadow"), 2);
  target(kX + 150, kY);
  step(31);
  EXPECT_EQ(a->ammo + b->ammo, 398) << "both in range, each shoots once";
  w().at_point<battle::o_itemscollision>(kX, kY)->destroy();
  step();
  EXPECT_EQ(count("o_arrturshadow"), 1);
}

}  // namespace
