// The fixed turrets from outside: a shot the frame after a zombie crosses
// the range line, the mini turret's warm-up and its whole timeline, one round
// a shot, what each shot leaves, and the empty turret's end.

#include "battle/effects/effects.h"
#include "battle/rules/placed_stubs.h"
#include "items/turrets/fixed_projectiles.h"
#include "turret_fixture.h"

namespace {

using namespace turret_test;

struct Kind {
  const char* name;
  const char* field;
  double rounds;
  int period;
  const char* shot;
};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

constexpr Kind kKinds[] = {
    {"object_item_lazerturrent", "LazTurrAmmo", 9, 20, "o_LazerTurrBullet"},
    {"object_item_fireturrent", "FireTurrAmmo", 100, 5, "o_FireTurrBullet"},
    {"object_item_poisionturrent", "poiTurrAmmo", 10, 30, "o_PoisTurrBull"},
    {"object_item_smartturrent", "SmartAmmo", 50, 10, "o_SmartTurrBullet"},
};

class EveryFixed : public Turrets, public ::testing::WithParamInterface<Kind> {};

// They fire in the preparation phase too: the decision in the frame the
// zombie comes onto the line, the shot in the next, then every period.
TEST_P(EveryFixed, ShootsTheFrameAfterAZombieComesOntoItsLineAndEveryPeriodAfter) {
  const Kind& k = GetParam();
  ASSERT_TRUE(w().exists<battle::object_maingateswitch>());
  items::FixedTurret* t = fixed(k.name);
  EXPECT_EQ(t->rounds, k.rounds);
  step_holding(kX + 600, kY, 5);
  EXPECT_EQ(t->rounds, k.rounds) << "out of range, no shot";
  step_holding(kX + 40, kY);  // the decision
  EXPECT_EQ(t->rounds, k.rounds);
  step_holding(kX + 40, kY);  // the shot
  EXPECT_EQ(t->rounds, k.rounds - 1);
  EXPECT_EQ(count(k.shot), 1);
  step_holding(kX + 40, kY, k.period - 1);
  EXPECT_EQ(t->rounds, k.rounds - 1);
  step_holding(kX + 40, kY);
  EXPECT_EQ(t->rounds, k.rounds - 2);
}

// A zombie in range but off the line draws nothing but the smart turret's
// fire, and the smart turret turns to it.
TEST_P(EveryFixed, OnlyTheSmartTurretFiresOffItsLine) {
  const Kind& k = GetParam();
  items::FixedTurret* t = fixed(k.name);
  target(kX, kY - 200);
  step(40);
  const bool smart = std::string(k.name) == "object_item_smartturrent";
  EXPECT_EQ(t->rounds < k.rounds, smart);
  if (smart) {
    EXPECT_NEAR(t->image_angle, 90, 1e-9);
  }
}

TEST_P(EveryFixed, AnItemOnTheWayToTheNearestZombieHoldsItsFire) {
  const Kind& k = GetParam();
  items::FixedTurret* t = fixed(k.name);
  target(kX + 200, kY);
  eng::Instance* brick = w().create(eng::Kinds::find("o_it_brick"), kX + 100, kY);
  battle::set_field_named(*brick, "placed", 1);
  step(40);
  EXPECT_EQ(t->rounds, k.rounds);
}

INSTANTIATE_TEST_SUITE_P(Turrets, EveryFixed, ::testing::ValuesIn(kKinds),
                         [](const auto& row) { return std::string(row.param.name); });

// Warm-up frames 6 to 0 in steps of 15 with a hum each; the first decision
// 105 frames after install, its shot one later, then every 20 frames; 40
// frames after the sixth it blows up.
TEST_F(Turrets, TheMiniTurretsWholeTimeline) {
  auto* t = dynamic_cast<items::object_item_miniturrent*>(
      committed("object_item_miniturrent", kX, kY, 0));
  const eng::Id id = t->id();
  EXPECT_EQ(t->image_index, 6);
  EXPECT_EQ(t->rounds, 6);
  const auto step = [this](int frames = 1) { step_holding(kX + 100, kY, frames); };
  step();  // installs
  for (int frame = 1; frame <= 104; ++frame) {
    step();
    ASSERT_EQ(t->rounds, 6) << "warming up, " << frame << " frames after install";
    if (frame % 15 == 0 && frame <= 90) {
      EXPECT_EQ(t->image_index, 6 - frame / 15);
    }
  }
  EXPECT_EQ(t->image_index, 0);
  step();  // 105: the first decision
  EXPECT_EQ(t->rounds, 6);
  step();  // 106: the first shot
  EXPECT_EQ(t->rounds, 5);
  EXPECT_EQ(t->image_index, 1);
  for (int shot = 2; shot <= 6; ++shot) {
    step(19);
    ASSERT_EQ(t->rounds, 7 - shot);
    step();
    ASSERT_EQ(t->rounds, 6 - shot) << "shot " << shot;
  }
  step(39);
  ASSERT_NE(w().get(id), nullptr);
  step();
  EXPECT_EQ(w().get(id), nullptr) << "40 frames after its sixth shot";
  step();
  EXPECT_EQ(count("o_miniTurret_Controller"), 0);
}

// The mini shell bursts into a small blast area at the first zombie; laser
// and poison shots pass through a column of zombies, leaving an area at each.
TEST_F(Turrets, ShotsLeaveTheirAreasAtTheZombiesTheyMeet) {
  items::FixedTurret* laser = fixed("object_item_lazerturrent", kX, kY);
  items::FixedTurret* poison = fixed("object_item_poisionturrent", kX, kY - 250);
  for (double dx : {120.0, 220.0, 320.0}) {
    target(kX + dx, kY);
    target(kX + dx, kY - 250);
  }
  int blasts = 0, poisons = 0;
  for (int i = 0; i < 30; ++i) {
    step();
    blasts = std::max(blasts, w().count<battle::o_miniradius>());
    poisons += w().count<battle::o_PoisionMineRadius>() > 0;
  }
  EXPECT_EQ(laser->rounds, 9 - 1) << "its one shot blasted the whole column";
  EXPECT_GE(blasts, 3) << "one at each zombie of the column";
  EXPECT_GT(poisons, 0);
  EXPECT_EQ(poison->rounds, 10 - 1);
}

// A flame burns a zombie once: 5 off, then nothing until its 20 frames of
// burning are over.
TEST_F(Turrets, AFlameSetsAZombieOnFire) {
  fixed("object_item_fireturrent", kX, kY);
  battle::o_z01_idle* z = target(kX + 50, kY, 15);
  ASSERT_TRUE(level.step_until([&] { return z->on_Fire == 1; }, 20));
  EXPECT_EQ(z->zomb01health, 10);
  step(10);
  EXPECT_EQ(z->zomb01health, 10);
}

// Empty, the laser turret blows up 40 frames after its last shot, the fire
// turret when a zombie is next on its line, the smart turret at once.
TEST_F(Turrets, EmptyTurretsBlowUp) {
  items::FixedTurret* laser = fixed("object_item_lazerturrent", kX, kY);
  items::FixedTurret* fire = fixed("object_item_fireturrent", kX, kY - 200);
  items::FixedTurret* smart = fixed("object_item_smartturrent", kX, kY - 400);
  const eng::Id laser_id = laser->id(), fire_id = fire->id(), smart_id = smart->id();
  laser->rounds = 1;
  fire->rounds = 0;
  smart->rounds = 1;
  target(kX + 100, kY);
  step(2);
  EXPECT_EQ(laser->rounds, 0);
  EXPECT_EQ(w().get(smart_id), nullptr) << "its last shot and its end in one frame";
  step(39);
  EXPECT_NE(w().get(laser_id), nullptr);
  step();
  EXPECT_EQ(w().get(laser_id), nullptr);
  EXPECT_NE(w().get(fire_id), nullptr) << "waits for a zombie on its line";
  target(kX + 100, kY - 200);
  step(2);
  EXPECT_EQ(w().get(fire_id), nullptr);
  EXPECT_EQ(count("o_FireTurretControl"), 0);
}

}  // namespace
