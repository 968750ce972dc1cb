// The distances the bots go by, each at exactly its bound and just past it,
// in a bare field where a zombie stands straight below a bot (the boxes'
// level edges lie on whole pixels, so a gap can be a bound exactly): the
// turret bot's 1000, 200 and 100, the droid bug's 200 and its touch of a
// pixel, the medic bot's 200 to its patient, the guard bot's 50 and 1000 to
// its owner and 300 to the zombie.

#include "battle/day/gate_switch.h"
#include "battle/rules/placed_stubs.h"
#include "engine/exact_gap.h"
#include "items/bots/bots.h"
#include "mines/field.h"

namespace {

using battle::o_z01_idle;
using exact_gap::put_at_gap;
using exact_gap::Side;

class Reach : public mines_test::Field {
 protected:
  // A placed bot heading down, so that a step towards a zombie below it
  // goes straight there.
  template <class T>
  T* bot(double x, double y) {
    T* b = w().create<T>(x, y);
    b->placed = 1;
    b->set_direction(270);
    return b;
  }
  o_z01_idle* zombie_below(const eng::Instance& of, double gap) {
    o_z01_idle* z = zombie(of.x, of.y + gap + 100);
    put_at_gap(*z, of, gap, Side::kBelow);
    return z;
  }
};

// --- the turret bot ---

enum class Does { kStays, kStepsIn, kShoots, kBacksOff };

struct TurretBotCase {
  double gap;
  Does does;
};

void PrintTo(const TurretBotCase& c, std::ostream* os) { *os << "at " << c.gap; }

class TurretBotReach : public Reach, public ::testing::WithParamInterface<TurretBotCase> {};

TEST_P(TurretBotReach, WhatItDoesAtTheGap) {
  const TurretBotCase& c = GetParam();
  auto* b = bot<items::object_item_turretbug>(1000, 200);
  step();  // installed, with its control
  zombie_below(*b, c.gap);
  const double y = b->y;
  step();
  const double moved = b->y - y;
  switch (c.does) {
    case Does::kStays:
      EXPECT_EQ(moved, 0);
      EXPECT_EQ(b->ammo, 50);
      break;
    case Does::kStepsIn:
      EXPECT_NEAR(moved, 5, 1e-9);
      EXPECT_EQ(b->ammo, 50) << "no shot";
      break;
    case Does::kShoots:
      EXPECT_EQ(moved, 0);
      EXPECT_EQ(b->ammo, 49);
      break;
    case Does::kBacksOff:
      EXPECT_NEAR(moved, -5, 1e-9);
      EXPECT_EQ(b->ammo, 50);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bots, TurretBotReach,
    ::testing::Values(TurretBotCase{1000, Does::kStays}, TurretBotCase{999.5, Does::kStepsIn},
                      TurretBotCase{200.5, Does::kStepsIn}, TurretBotCase{200, Does::kStepsIn},
                      TurretBotCase{199.5, Does::kShoots}, TurretBotCase{100.5, Does::kShoots},
                      TurretBotCase{100, Does::kBacksOff}, TurretBotCase{0.5, Does::kBacksOff},
                      TurretBotCase{0, Does::kStays}));

// Empty, it blows up in the first frame its zombie is over 100 and at most
// 200 away.
TEST_F(Reach, AnEmptyTurretBotBlowsUpOnlyOver100AndWithin200) {
  for (const auto& [gap, blows] : {std::pair{200.5, false}, std::pair{200.0, true},
                                   std::pair{100.0, false}, std::pair{100.5, true}}) {
    auto* b = bot<items::object_item_turretbug>(1000, 200);
    b->ammo = 0;
    const eng::Id id = b->id();
    step();
    o_z01_idle* z = zombie_below(*b, gap);
    step();
    EXPECT_EQ(!alive(id), blows) << "at " << gap;
    if (alive(id)) b->destroy();
    z->destroy();
    step(2);
  }
}

// --- the droid bug ---

// It runs at a zombie under 200 away, waits for one over 200 away, and at
// exactly 200 does neither: a waiting bug waits on, a running one stands
// running.
TEST_F(Reach, TheDroidBugRunsUnder200AndAtExactly200NeitherStartsNorStops) {
  auto* waiting = bot<items::object_item_droidbug>(600, 200);
  auto* running = bot<items::object_item_droidbug>(1400, 200);
  step();
  o_z01_idle* far = zombie_below(*waiting, 200.5);
  o_z01_idle* near = zombie_below(*running, 150);
  step();
  EXPECT_EQ(waiting->y, 200);
  EXPECT_EQ(waiting->image_speed, 0);
  EXPECT_NEAR(running->y, 205, 1e-9);
  EXPECT_EQ(running->image_speed, 1);

  put_at_gap(*far, *waiting, 200, Side::kBelow);
  put_at_gap(*near, *running, 200, Side::kBelow);
  const double running_y = running->y;
  step();
  EXPECT_EQ(waiting->y, 200) << "still waiting";
  EXPECT_EQ(waiting->image_speed, 0);
  EXPECT_EQ(running->y, running_y) << "no step";
  EXPECT_EQ(running->image_speed, 1) << "nor stopped";

  put_at_gap(*far, *waiting, 199.5, Side::kBelow);
  step();
  EXPECT_NEAR(waiting->y, 205, 1e-9);
  EXPECT_EQ(waiting->image_speed, 1);
}

// Held still by the gate switch, it blows when a zombie comes within a pixel.
TEST_F(Reach, TheDroidBugBlowsAtAPixelFromAZombie) {
  w().create<battle::object_maingateswitch>(0, 0);
  auto* bug = bot<items::object_item_droidbug>(1000, 200);
  const eng::Id id = bug->id();
  step();
  o_z01_idle* z = zombie_below(*bug, 1.5);
  step(3);
  ASSERT_TRUE(alive(id)) << "a pixel and a half away";
  EXPECT_EQ(bug->y, 200);
  put_at_gap(*z, *bug, 1, Side::kBelow);
  step();
  EXPECT_FALSE(alive(id));
  EXPECT_EQ(w().count<battle::o_mineradius>(), 1);
}

// --- the medic bot ---

// Its patient, the first soldier, is hurt; within 200 it shoots, beyond it
// walks.
TEST_F(Reach, TheMedicBotShootsWithin200AndWalksBeyond) {
  soldier->life = 50;
  for (const auto& [gap, shoots] : {std::pair{200.0, true}, std::pair{200.5, false}}) {
    auto* b = bot<items::object_item_medicbug>(soldier->x, soldier->y - 400);
    put_at_gap(*b, *soldier, gap, Side::kAbove);
    const double y = b->y;
    step(2);  // it chooses him, then acts
    EXPECT_EQ(b->ammo, shoots ? 9 : 10) << "at " << gap;
    EXPECT_EQ(b->y > y, !shoots) << "at " << gap;
    b->destroy();
    step(3);
  }
}

// --- the guard bot ---

class GuardReach : public Reach {
 protected:
  // A guard bot above the soldier, `owner_gap` from him, its owner found.
  items::object_item_guardbug* guard(double owner_gap) {
    auto* b = bot<items::object_item_guardbug>(soldier->x, soldier->y - owner_gap - 100);
    put_at_gap(*b, *soldier, owner_gap, Side::kAbove);
    return b;
  }
  // A zombie straight above the bot, `gap` from it.
  o_z01_idle* zombie_above(const eng::Instance& of, double gap) {
    o_z01_idle* z = zombie(of.x, of.y - gap - 100);
    put_at_gap(*z, of, gap, Side::kAbove);
    return z;
  }
};

// Within 50 of its owner it guards; farther, and under 1000, it walks to
// him; 1000 or more away it stays.
TEST_F(GuardReach, ItGuardsWithin50FollowsUnder1000AndStaysBeyond) {
  for (const auto& [gap, walks] : {std::pair{50.0, false}, std::pair{50.5, true},
                                   std::pair{999.5, true}, std::pair{1000.0, false}}) {
    items::object_item_guardbug* b = guard(gap);
    zombie_above(*b, 200);
    const double y = b->y;
    step();  // it finds its owner and acts
    ASSERT_EQ(b->owner, soldier->id());
    EXPECT_EQ(b->y > y, walks) << "at " << gap;
    EXPECT_EQ(b->ammo, gap <= 50 ? 99 : 100) << "at " << gap;
    b->destroy();
    w().each<o_z01_idle>([](o_z01_idle& z) { z.destroy(); });
    step(3);
  }
}

// Guarding, it shoots the zombie nearest its owner only under 300 from
// itself.
TEST_F(GuardReach, ItShootsAZombieUnder300AwayAndNotOneAtExactly300) {
  items::object_item_guardbug* b = guard(20);
  o_z01_idle* z = zombie_above(*b, 300);
  step(12);
  EXPECT_EQ(b->ammo, 100);
  put_at_gap(*z, *b, 299.5, Side::kAbove);
  step();
  EXPECT_EQ(b->ammo, 99);
}

}  // namespace
