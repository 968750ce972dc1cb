// Dropped supplies: laid without any effect, and taken back by whichever
// soldier is selected, one unit of their kind.

#include "field.h"
#include "items/common/install_effects.h"
#include "items/supplies/supplies.h"

namespace mines_test {
namespace {

using S = battle::object_sol_idle;

// Runs one test body over seven supply kinds: a supply is laid, a frame passes without gears or a
// wrench sound, and a second soldier then takes it. Each case pairs a kind with the soldier's
// counter, held as a pointer to member, and the amount that counter must gain. The install checks
// come before the take, while the supply still lies there.
struct SupplyCase {
  const char* kind;
  double S::*count;
  double unit;
};

class Supplies : public Field, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(Supplies, LieWithoutAnInstallEffectAndGiveTheirUnitToTheSoldierWhoTakesThem) {
  const SupplyCase& c = GetParam();
  eng::Instance* in = placed(c.kind, 400, 400);
  step();
  EXPECT_EQ(items::placeable(*in)->installed, 1) << "its install flag is set";
  EXPECT_EQ(w().count<items::o_Gears>(), 0);
  for (const auto& sound : w().audio().log()) EXPECT_NE(sound.name, "snd_Wrench");
  // Another soldier than the one who dropped it takes it.
  S* taker = w().create<S>(420, 400);
  // Read before the take, so the check measures the gain whatever the new soldier starts with.
  const double before = taker->*c.count;
  // The cast to a reference throws if the kind is not a Supply.
  items::take_back(dynamic_cast<items::Supply&>(*in), *taker);
  step();
  EXPECT_EQ(taker->*c.count, before + c.unit);
  EXPECT_EQ(count(c.kind), 0);
}

INSTANTIATE_TEST_SUITE_P(Mines, Supplies,
                         ::testing::Values(SupplyCase{"o_it_wrench", &S::wrench, 1},
                                           SupplyCase{"o_it_assamo", &S::machineammo, 50},
                                           SupplyCase{"o_it_shotamo", &S::shotgunammo, 10},
                                           SupplyCase{"o_it_snipamo", &S::sniperammo, 10},
                                           SupplyCase{"o_it_handamo", &S::handgunammo, 50},
                                           SupplyCase{"o_healthitem", &S::healthitem, 1},
                                           SupplyCase{"o_it_cash", &S::cash, 100}));

}  // namespace
}  // namespace mines_test
