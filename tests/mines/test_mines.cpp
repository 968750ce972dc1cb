// The mines from outside: a zombie steps on one, the fuse runs, the blast
// leaves its areas in the frame its fuse ends, and the zombie pass blows
// up and pays for every zombie inside.

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/horde/zombie.h"
#include "battle/rules/placed_stubs.h"
#include "field.h"

namespace mines_test {
namespace {

using battle::o_z01_idle;

// Where the mine blast areas stand, rounded to whole pixels.
std::set<std::pair<int, int>> blasts_at(eng::World& w) {
  std::set<std::pair<int, int>> out;
  for (eng::Instance* a : battle::all_named(w, "o_mineradius")) {
    out.insert({static_cast<int>(std::lround(a->x)), static_cast<int>(std::lround(a->y))});
  }
  return out;
}

// A kind that comes with the touch marker's part of the game, made here
// when that part is not in yet so the marker's removal can be watched.
class o_touchitem_standin : public eng::Instance {};
eng::KindId touch_marker_kind() {
  if (const eng::KindId k = eng::Kinds::find("o_touchitem"); k != eng::kNoKind) return k;
  return eng::Kinds::add<o_touchitem_standin>("o_touchitem");
}

using Mines = Field;

TEST_F(Mines, AZombieOnAMineBlowsItFiveFramesLaterAndEveryZombieInsideIsPaidFor) {
  const eng::Id mine = placed("object_item_mine", 400, 400)->id();
  const double cash = soldier->cash, fullz = days().fullz;
  o_z01_idle* z = zombie(400, 400);
  zombie(430, 410);
  zombie(380, 380);
  step();  // the mine's first placed step arms its fuse
  step(4);
  EXPECT_TRUE(alive(mine));
  EXPECT_TRUE(blasts_at(w()).empty());
  step();  // the fuse runs out before the steps: the blast area is there for this pass
  EXPECT_FALSE(alive(mine));
  EXPECT_EQ(blasts_at(w()), (std::set<std::pair<int, int>>{{400, 400}}));
  EXPECT_EQ(z->state, o_z01_idle::kBlasted);
  EXPECT_EQ(soldier->cash, cash) << "a blasted zombie bursts on its next turn";
  step();
  EXPECT_EQ(w().count<o_z01_idle>(), 0);
  EXPECT_EQ(soldier->cash, cash + 3 * 20);
  EXPECT_EQ(days().fullz, fullz - 3);
  EXPECT_EQ(count("o_minedecal"), 1);
}

TEST_F(Mines, TheFuseStartsOnceAndAGhostOrABlastNeverSetsOffAMine) {
  eng::Instance* ghost = w().create(eng::Kinds::find("object_item_mine"), 200, 200);
  battle::globals(w()).itemselected = 1;  // the ghost is still held
  zombie(200, 200);
  const eng::Id neighbour = placed("object_item_minimine", 640, 400)->id();
  placed("object_item_mine", 600, 400);
  zombie(600, 400);
  step();
  EXPECT_EQ(ghost->alarm[0], -1) << "a zombie on a ghost does nothing";
  step(2);
  for (o_z01_idle* z : w().all<o_z01_idle>()) z->destroy();  // the zombie walks off
  step(3);
  EXPECT_EQ(w().count<battle::o_mineradius>(), 1) << "the fuse burns on without the zombie";
  step(40);
  EXPECT_TRUE(alive(neighbour)) << "a mine inside another's blast area does not blow";
}

TEST_F(Mines, TheBlastSetsOffAChainItemUnderItInTheSameFrame) {
  placed("object_item_mine", 400, 400);
  eng::Instance* stick = placed("object_it_DemoStick", 430, 400);
  zombie(400, 400);
  step(6);
  ASSERT_EQ(w().count<battle::o_mineradius>(), 1);
  EXPECT_EQ(stick->alarm[0], 1) << "the next link goes off in the next frame";
}

TEST_F(Mines, ABlastAreaSetsOffOneStickOneRocketAndOneHeapOfGunpowderAStep) {
  // Two of each kind under one area; which timer lights each.
  const std::vector<std::pair<const char*, int>> kinds = {
      {"object_it_DemoStick", 0}, {"object_it_FireRocket", 1}, {"object_it_GunPowder", 0}};
  std::vector<std::pair<eng::Instance*, int>> items;
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (const double side : {-1.0, 1.0}) {
      const double along = 30 * side, across = 20 * (static_cast<double>(k) - 1);
      items.emplace_back(placed(kinds[k].first, 400 + along, 400 + across), kinds[k].second);
    }
  }
  w().create<battle::o_mineradius>(400, 400);
  step();
  for (size_t k = 0; k < kinds.size(); ++k) {
    int lit = 0;
    for (size_t i = 2 * k; i < 2 * k + 2; ++i) lit += items[i].first->alarm[items[i].second] != -1;
    EXPECT_EQ(lit, 1) << kinds[k].first;
  }
}

// The line areas lay a mine blast 100, 200 and 300 px along their line in
// frames 2, 7 and 12 after the blast.
struct LineCase {
  const char* mine;
  double facing;
  int dx, dy;  // one step of the line, in pixels
};

class LineBlast : public Field, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineBlast, RunsOneBlastAreaFurtherAtFrames2And7And12) {
  const LineCase& c = GetParam();
  placed(c.mine, 500, 500, c.facing);
  zombie(500, 500);
  o_z01_idle* far = zombie(500 + 3 * c.dx, 500 + 3 * c.dy);
  step(11);  // fuse 10 from the first step: the blast is in frame 11
  using Spots = std::set<std::pair<int, int>>;
  EXPECT_EQ(blasts_at(w()), (Spots{{500, 500}}));
  step(2);
  EXPECT_EQ(blasts_at(w()), (Spots{{500, 500}, {500 + c.dx, 500 + c.dy}}));
  step(5);
  EXPECT_EQ(blasts_at(w()).size(), 3u);
  EXPECT_EQ(far->state, "Standing");
  step(5);
  EXPECT_EQ(blasts_at(w()).count({500 + 3 * c.dx, 500 + 3 * c.dy}), 1u);
  EXPECT_EQ(far->state, o_z01_idle::kBlasted) << "reached only from frame 12";
  step(17);
  EXPECT_EQ(blasts_at(w()).size(), 4u) << "the whole line stands until frame 30";
  step();
  EXPECT_EQ(blasts_at(w()).size(), 3u) << "each blast lives its own 30 frames";
  step(12);
  EXPECT_TRUE(blasts_at(w()).empty());
}

INSTANTIATE_TEST_SUITE_P(Mines, LineBlast,
                         ::testing::Values(
                             // the trip wire's line runs to the right of its facing
                             LineCase{"object_item_tripwire", 0, 0, 100},
                             LineCase{"object_item_tripwire", 90, 100, 0},
                             // the claymore's straight ahead
                             LineCase{"object_item_claymore", 0, 100, 0},
                             LineCase{"object_item_claymore", 90, 0, -100}));

TEST_F(Mines, TheMiniNukeTurnsEveryZombieInItsGrowingAreaIntoACorpseOnce) {
  placed("object_item_mininuke", 600, 600);
  zombie(600, 600);
  zombie(900, 600);
  const double cash = soldier->cash;
  step(11);  // the blast, in the fuse's tenth frame after the first step
  const long blast = w().frame();
  ASSERT_EQ(w().count<battle::o_mnukeradius>(), 1);
  EXPECT_EQ(w().count<battle::o_z01nuked>(), 1) << "nuked in the blast's own frame";
  EXPECT_EQ(count("o_nuke_mush"), 1);
  EXPECT_EQ(count("o_nukering01"), 1);
  EXPECT_EQ(count("o_nukedecal"), 1);
  EXPECT_TRUE(level->step_until([&] { return w().count<o_z01_idle>() == 0; }, 80));
  EXPECT_EQ(w().count<battle::o_z01nuked>(), 2);
  EXPECT_EQ(soldier->cash, cash + 2 * 20);
  // The area grows for 87 steps, the blast frame's first.
  step(static_cast<int>(blast + 85 - w().frame()));
  EXPECT_EQ(w().count<battle::o_mnukeradius>(), 1);
  step();
  EXPECT_EQ(w().count<battle::o_mnukeradius>(), 0);
}

TEST_F(Mines, TheBladeMineBlowsUpItsFirstZombieAtOnceAndItsBladesTenFramesLater) {
  eng::Instance* mine = placed("object_item_blademine", 700, 700);
  const eng::Id mine_id = mine->id();
  o_z01_idle* first = zombie(700, 700);
  o_z01_idle* above = zombie(700, 520);
  const double cash = soldier->cash;
  step();
  EXPECT_EQ(field(*mine, "triggered"), 1);
  EXPECT_EQ(first->state, o_z01_idle::kBlasted);
  step();
  EXPECT_EQ(soldier->cash, cash + 20);
  step(8);
  EXPECT_EQ(count("o_blade"), 0);
  step();
  EXPECT_EQ(count("o_blade"), 6);
  EXPECT_FALSE(w().get(mine_id));
  // The upward blade reaches the zombie above and cuts it down.
  EXPECT_TRUE(level->step_until([&] { return above->zomb01health == 0; }, 30));
  step(2);
  EXPECT_EQ(soldier->cash, cash + 2 * 20);
}

TEST_F(Mines, ABladeMineWhoseMiddleNoZombieCoversStaysArmed) {
  eng::Instance* mine = placed("object_item_blademine", 700, 700);
  o_z01_idle* z = zombie(700, 700);
  // Beside the mine: overlapping its edge, clear of its middle.
  z->x = mine->bbox().right - 2 + (z->x - z->bbox().left);
  ASSERT_TRUE(w().overlapping<o_z01_idle>(*mine));
  ASSERT_FALSE(w().at_point<o_z01_idle>(mine->x, mine->y));
  step(40);
  EXPECT_EQ(field(*mine, "triggered"), 0);
  EXPECT_EQ(mine->alarm[0], -1);
  EXPECT_EQ(z->state, "Standing");
}

// The status mines: the zombie in the area takes the status in the blast's
// frame, for 100 frames.
struct StatusCase {
  const char* mine;
  int fuse;
  double o_z01_idle::*status;
  double health_after;
};

class StatusMine : public Field, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusMine, GivesItsStatusInTheFrameOfTheBlast) {
  const StatusCase& c = GetParam();
  placed(c.mine, 500, 500);
  o_z01_idle* z = zombie(500, 500);
  step(c.fuse);
  EXPECT_EQ(z->*c.status, 0);
  step();
  EXPECT_EQ(z->*c.status, 1);
  EXPECT_EQ(z->normal, 0);
  EXPECT_EQ(z->zomb01health, c.health_after);
}

INSTANTIATE_TEST_SUITE_P(
    Mines, StatusMine,
    ::testing::Values(StatusCase{"object_item_freezemine", 10, &o_z01_idle::Frozen, 15},
                      StatusCase{"object_item_poisionmine", 5, &o_z01_idle::poisioned, 15},
                      StatusCase{"object_item_firemine", 5, &o_z01_idle::on_Fire, 10}));

TEST_F(Mines, TheFreezeAndPoisonAreasGoAfterOneAndThreePassesAndTheFireAreaBurnsOn) {
  placed("object_item_freezemine", 300, 300);
  placed("object_item_poisionmine", 600, 300);
  placed("object_item_firemine", 900, 300);
  zombie(300, 300);
  zombie(600, 300);
  o_z01_idle* burning = zombie(900, 300);
  step(6);  // the poison and fire mines blow
  EXPECT_EQ(count("o_PoisionMineRadius"), 1);
  step(2);
  EXPECT_EQ(count("o_PoisionMineRadius"), 0);
  step(3);  // the freeze mine blows, and its area is gone after that one pass
  EXPECT_EQ(count("o_FreezeMineRadius"), 0);
  EXPECT_EQ(w().first<o_z01_idle>()->Frozen, 1);
  // A zombie that stays in the burning ground catches fire again once its
  // status has run out.
  step(100);
  EXPECT_EQ(count("o_FireMineRadius"), 1);
  EXPECT_EQ(burning->on_Fire, 1);
  EXPECT_EQ(burning->zomb01health, 15 - 5 - 5);
  step(100);
  EXPECT_EQ(count("o_FireMineRadius"), 0) << "the burning ground dies down";
}

TEST_F(Mines, AMineThatBlowsUnderTheTouchMarkerTakesTheMarkerWithIt) {
  const eng::KindId marker = touch_marker_kind();
  placed("object_item_mine", 400, 400);
  placed("object_item_mine", 800, 400);
  w().create(marker, 400, 400);
  zombie(800, 400);
  step(6);
  EXPECT_EQ(w().list(marker).size(), 1u) << "a mine that blows elsewhere leaves it";
  zombie(400, 400);
  step(6);
  EXPECT_TRUE(w().list(marker).empty());
}

}  // namespace
}  // namespace mines_test
