// Where a turret's shot starts, and how far a fixed turret reaches: the
// rotating heads' bullets, spears and arrows 15 px out along the way to
// their target, the missile a pixel out along the head's angle before it
// turns; the fixed turrets' shots 20 px out along their facing, the smart
// turret's from itself; a fixed turret's line ends D px out, and the smart
// turret's range is a gap under 500.

#include "battle/rules/placed_stubs.h"
#include "engine/core/geometry.h"
#include "engine/exact_gap.h"
#include "turret_fixture.h"

namespace {

using namespace turret_test;

// The yard east of the house, open for 1000 px southward.
constexpr double kOpenX = 1000, kOpenY = 300;

struct Start {
  const char* turret;
  const char* shot;
  double ahead;
  bool head_turns_first;  // along the way to the target, or along the old facing
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.turret; }

class RotatingStart : public Turrets, public ::testing::WithParamInterface<Start> {};

// The head faces 0 degrees; its zombie stands straight below it, at 270.
TEST_P(RotatingStart, TheShotLeavesFromItsPointAheadOfTheHead) {
  const Start& s = GetParam();
  open_gates();
  items::TurretHead* head = rotating(s.turret, kOpenX, kOpenY);
  ASSERT_EQ(head->image_angle, 0);
  target(kOpenX, kOpenY + 150);
  const double rounds = head->ammo;
  ASSERT_TRUE(level.step_until([&] { return head->ammo < rounds; }, 100));
  eng::Instance* shot = battle::first_named(w(), s.shot);
  ASSERT_NE(shot, nullptr);
  const double from = s.head_turns_first ? 270 : 0;
  EXPECT_NEAR(shot->xstart, head->x + eng::lengthdir_x(s.ahead, from), 1e-9);
  EXPECT_NEAR(shot->ystart, head->y + eng::lengthdir_y(s.ahead, from), 1e-9);
  EXPECT_NEAR(head->image_angle, 270, 1e-9) << "and the head faces its target";
}

INSTANTIATE_TEST_SUITE_P(Turrets, RotatingStart,
                         ::testing::Values(Start{"object_item_turrent", "o_turrbullet", 15, true},
                                           Start{"object_item_spturrent", "o_spammo", 15, true},
                                           Start{"object_item_arrturrent", "o_arrammo", 15, true},
                                           Start{"object_item_homturrent", "o_homammo", 1, false}),
                         [](const auto& row) { return std::string(row.param.turret); });

class FixedStart : public Turrets, public ::testing::WithParamInterface<Start> {};

// Facing down, 270 degrees, with a zombie on its line.
TEST_P(FixedStart, TheShotLeavesFromItsPointAlongTheFacing) {
  const Start& s = GetParam();
  items::FixedTurret* t = fixed(s.turret, kOpenX, kOpenY, 270);
  t->alarm[items::FixedTurret::kWarmUpTimer] = -1;  // a mini turret past its warm-up
  t->image_index = 0;
  target(kOpenX, kOpenY + 200);
  const double rounds = t->rounds;
  ASSERT_TRUE(level.step_until([&] { return t->rounds < rounds; }, 40));
  eng::Instance* shot = battle::first_named(w(), s.shot);
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->xstart, kOpenX, 1e-9);
  EXPECT_NEAR(shot->ystart, kOpenY + s.ahead, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Turrets, FixedStart,
    ::testing::Values(Start{"object_item_miniturrent", "o_miniTurrBullet", 20, false},
                      Start{"object_item_lazerturrent", "o_LazerTurrBullet", 20, false},
                      Start{"object_item_fireturrent", "o_FireTurrBullet", 20, false},
                      Start{"object_item_poisionturrent", "o_PoisTurrBull", 20, false},
                      Start{"object_item_smartturrent", "o_SmartTurrBullet", 0, false}),
    [](const auto& row) { return std::string(row.param.turret); });

// --- reach ---

struct Reach {
  const char* turret;
  double line;  // D
};

void PrintTo(const Reach& r, std::ostream* os) { *os << r.turret; }

class FixedReach : public Turrets, public ::testing::WithParamInterface<Reach> {};

// A zombie whose box begins half a pixel short of the line's end is shot at;
// half a pixel past it, not.
TEST_P(FixedReach, TheLineEndsDPixelsOut) {
  const Reach& r = GetParam();
  items::FixedTurret* t = fixed(r.turret, kOpenX, kOpenY, 270);
  t->alarm[items::FixedTurret::kWarmUpTimer] = -1;
  t->image_index = 0;
  battle::o_z01_idle* z = target(kOpenX, kOpenY + r.line + 100);
  z->move_to(kOpenX, kOpenY + r.line + 0.5 + (z->y - z->bbox().top));
  const double rounds = t->rounds;
  step(40);
  EXPECT_EQ(t->rounds, rounds) << "half a pixel past the line's end";
  z->move_to(kOpenX, kOpenY + r.line - 0.5 + (z->y - z->bbox().top));
  step(2);
  EXPECT_EQ(t->rounds, rounds - 1) << "half a pixel inside it";
}

INSTANTIATE_TEST_SUITE_P(Turrets, FixedReach,
                         ::testing::Values(Reach{"object_item_miniturrent", 500},
                                           Reach{"object_item_lazerturrent", 500},
                                           Reach{"object_item_fireturrent", 350},
                                           Reach{"object_item_poisionturrent", 500}),
                         [](const auto& row) { return std::string(row.param.turret); });

// The smart turret turns to any zombie whose box lies under 500 px from its
// own: exactly 500 is too far.
TEST_F(Turrets, TheSmartTurretsRangeEndsJustShortOf500) {
  items::FixedTurret* t = fixed("object_item_smartturrent", kOpenX, kOpenY, 0);
  battle::o_z01_idle* z = target(kOpenX, kOpenY + 600);
  exact_gap::put_at_gap(*z, *t, 500, exact_gap::Side::kBelow);
  step(30);
  EXPECT_EQ(t->rounds, 50);
  EXPECT_EQ(t->image_angle, 0) << "not turned to it";
  exact_gap::put_at_gap(*z, *t, 499, exact_gap::Side::kBelow);
  step(2);
  EXPECT_EQ(t->rounds, 49);
  EXPECT_NEAR(t->image_angle, 270, 1e-9);
}

}  // namespace
