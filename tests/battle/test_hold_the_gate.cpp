// A player who holds the gate from inside can finish every day: the horde
// finds its way to the gate, and every zombie of the day either comes into
// the colony through it. Prints the frames each day took.

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"
#include "level_harness.h"

namespace {

using namespace battle;
using namespace day_flow;
using level_test::Level;

// The colony's walls, inside edges.
constexpr double kColonyLeft = 192, kColonyRight = 1408, kColonyTop = 272, kColonyBottom = 1328;

constexpr double kGateX = 1424, kGateY = 800;

bool in_colony(const eng::Instance& z) {
  return z.x > kColonyLeft && z.x < kColonyRight && z.y > kColonyTop && z.y < kColonyBottom;
}

struct Hold {
  std::uint64_t seed;
  double day;
};

class HoldTheGate : public ::testing::TestWithParam<Hold> {};

TEST_P(HoldTheGate, FiringFromInsideTheGateEndsTheDay) {
  const Hold& h = GetParam();
  Level level(true, h.seed);
  eng::World& w = level.w();
  level.step();
  level.days().day = h.day;
  begin_first_day(level);
  open_gates(level);
  ASSERT_FALSE(w.exists<object_maingateswitch>()) << "the fight is on";
  object_sol_idle* s = w.first<object_sol_idle>();
  ASSERT_NE(s, nullptr);
  s->move_to(1330, 792);
  s->machgunselect = 1;

  const double zombies = level.days().zombspawn;
  std::set<eng::Id> entered;
  std::map<eng::Id, std::pair<double, double>> last_seen;
  // Only zombies that came in are shot: the bullets would reach some outside
  // the walls, which would hide a horde that never finds the gate.
  ZombieHunter hunter(level, [](const o_z01_idle& z) { return in_colony(z); });
  const int limit = 2000 + static_cast<int>(zombies) * 40;
  int frames = 0;
  for (; frames < limit && !w.exists<o_dayendcont>(); ++frames) {
    // The test is of the horde's way in, not of the soldier's luck.
    s->life = 100;
    s->machineammo = 1000;
    hunter.aim();
    level.step();
    for (const o_z01_idle* z : w.all<o_z01_idle>()) {
      last_seen[z->id()] = {z->x, z->y};
      if (in_colony(*z)) entered.insert(z->id());
    }
  }
  hunter.lift();
  std::printf("[ day end ] seed %llu day %g: %g zombies, day over after %d frames\n",
              static_cast<unsigned long long>(h.seed), h.day, zombies, frames);
  ASSERT_TRUE(w.exists<o_dayendcont>())
      << "the day did not end in " << limit << " frames; " << level.days().fullz << " zombies left";
  EXPECT_EQ(last_seen.size(), zombies);
  // A zombie shot down outside (bullets aimed through the gate fly on) was on
  // its way in: in front of the gate, not round the walls.
  for (const auto& [id, at] : last_seen) {
    if (entered.count(id)) continue;
    EXPECT_TRUE(at.first >= kGateX - 16 && std::abs(at.second - kGateY) < 250)
        << "zombie " << id << " last seen at " << at.first << ", " << at.second;
  }
}

std::vector<Hold> holds() {
  std::vector<Hold> out;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    for (double day : {1.0, 10.0, 30.0}) out.push_back({seed, day});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(SeedsAndDays, HoldTheGate, ::testing::ValuesIn(holds()),
                         [](const ::testing::TestParamInfo<Hold>& i) {
                           return "Seed" + std::to_string(i.param.seed) + "Day" +
                                  std::to_string(static_cast<int>(i.param.day));
                         });

}  // namespace
