// A crowd that is born and dies every frame, as blood and bodies do in a
// fight: the kind lists, the creation order and the passes stay exactly as
// if every death had been taken out at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/instance_pool.h"
#include "engine/core/kind_list.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace {

using eng::Instance;
using eng::Kinds;
using eng::World;

std::vector<eng::Id>* g_stepped = nullptr;

class Speck : public Instance {
 public:
  void on_step() override {
    if (g_stepped) g_stepped->push_back(id());
  }
};
class Mote : public Speck {};
// Moves by its place, not by a speed, as dust drifting in the wind does.
class Drifter : public Speck {
 public:
  void on_step() override { x += 0.75; }
};

class WorldChurn : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::SpriteDef box;
    box.name = "churn_box8";
    box.width = box.height = 8;
    eng::Sprites::add(box);
    Kinds::add<Speck>("churn_speck", {.sprite = "churn_box8"});
    Kinds::add<Mote, Speck>("churn_mote", {.sprite = "churn_box8"});
    Kinds::add<Drifter, Speck>("churn_drifter", {.sprite = "churn_box8"});
    eng::Rooms::add({.name = "churn_room", .width = 800, .height = 800});
  }
  void SetUp() override {
    g_stepped = &stepped;
    world.start(eng::Rooms::find("churn_room"));
  }
  void TearDown() override { g_stepped = nullptr; }

  static std::vector<eng::Id> ids(const std::vector<Instance*>& l) {
    std::vector<eng::Id> out;
    for (const Instance* in : l) out.push_back(in->id());
    return out;
  }

  std::vector<eng::Id> stepped;
  World world;
};

// The model: every live speck's id in creation order, and which are motes.
TEST_F(WorldChurn, ListsAndPassesKeepCreationOrderThroughManyDeaths) {
  eng::Random r(11);
  std::vector<Speck*> live;
  auto make = [&] {
    Speck* s = r.integer(0, 2) == 0 ? world.create<Mote>(r.real(0, 800), r.real(0, 800))
                                    : world.create<Speck>(r.real(0, 800), r.real(0, 800));
    live.push_back(s);
  };
  for (int i = 0; i < 300; ++i) make();
  for (int frame = 0; frame < 120; ++frame) {
    // Mostly the oldest die, some at random; a few are put to sleep and
    // woken, one changes kind, and new ones keep coming.
    for (int k = 0; k < 6 && !live.empty(); ++k) {
      const size_t at = k < 4 ? 0 : static_cast<size_t>(r.integer(0, live.size() - 1));
      live[at]->destroy();
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (frame % 7 == 3 && live.size() > 20) {
      Speck* sleeper = live[10];
      world.deactivate(*sleeper);
      world.activate(*sleeper);
      const size_t at = 15;
      live[at] = static_cast<Speck*>(world.change(
          *live[at], live[at]->is<Mote>() ? eng::kind_id<Speck>() : eng::kind_id<Mote>(), false));
    }
    for (int k = 0; k < 5; ++k) make();
    stepped.clear();
    world.run_frame();

    std::vector<eng::Id> want, want_motes;
    for (const Speck* s : live) {
      want.push_back(s->id());
      if (s->is<Mote>()) want_motes.push_back(s->id());
    }
    ASSERT_EQ(ids(world.list(eng::kind_id<Speck>())), want) << "frame " << frame;
    ASSERT_EQ(ids(world.list(eng::kind_id<Mote>())), want_motes) << "frame " << frame;
    ASSERT_EQ(ids(world.instances()), want) << "frame " << frame;
    ASSERT_EQ(stepped, want) << "frame " << frame;
    ASSERT_EQ(world.instance_count(), live.size());
  }
}

TEST_F(WorldChurn, RemovedListEntriesLeaveTheMembersAtOnceAndOthersKeepTheirPlaces) {
  std::vector<Instance*> in;
  for (int i = 0; i < 6; ++i) in.push_back(world.create<Speck>(0, 0));
  eng::KindList l;
  for (Instance* i : in) l.add(*i);
  EXPECT_TRUE(l.remove(*in[1]));   // the first mark since a compaction
  EXPECT_FALSE(l.remove(*in[4]));  // a later one
  EXPECT_FALSE(l.remove(*in[4]));  // twice is once
  l.add(*in[1]);                   // back before a compaction, in its place
  const std::vector<Instance*> want{in[0], in[1], in[2], in[3], in[5]};
  EXPECT_EQ(l.members(), want);
  EXPECT_TRUE(l.remove(*in[5]));
  l.add(*in[5]);  // the newest back again: listed once
  EXPECT_EQ(l.members(), want);
}

// The motion pass visits only what moves: whatever stops and starts again,
// sleeps while moving or changes kind mid-flight moves as it would have.
TEST_F(WorldChurn, WhatStopsAndStartsAgainKeepsMoving) {
  Speck* rests = world.create<Speck>(100, 100);  // slowed to rest, then pushed again
  rests->motion_set(0, 3);
  rests->friction = 1;
  Speck* sleeper = world.create<Speck>(100, 200);  // asleep for two frames mid-flight
  sleeper->set_hspeed(2);
  Speck* changer = world.create<Speck>(100, 300);  // changes kind while moving
  changer->set_vspeed(1);
  Speck* still = world.create<Speck>(100, 400);  // set moving by a plain speed only later
  for (int frame = 1; frame <= 8; ++frame) {
    if (frame == 3) world.deactivate(*sleeper);
    if (frame == 5) world.activate(*sleeper);
    if (frame == 4)
      changer = static_cast<Speck*>(world.change(*changer, eng::kind_id<Mote>(), false));
    if (frame == 6) rests->set_speed(-2);
    if (frame == 7) still->set_hspeed(-1);
    world.run_frame();
  }
  // Friction acts before the move: 2 + 1 + 0, still, then pushed back at 2:
  // -1, 0, 0.
  EXPECT_DOUBLE_EQ(rests->x, 100 + 3 - 1);
  EXPECT_DOUBLE_EQ(sleeper->x, 100 + 2 * 6);  // two of eight frames asleep
  EXPECT_DOUBLE_EQ(changer->y, 300 + 8);
  EXPECT_DOUBLE_EQ(still->x, 100 - 2);
}

// Whatever a crowded cell's instances do (stand, slide to rest, drift by
// their place, die oldest first or at random, turn solid), a query of the
// spatial index finds exactly what a look at every instance finds.
TEST_F(WorldChurn, QueriesFindWhatEveryInstanceSaysThroughACrowdThatMovesStopsAndDies) {
  eng::Random r(5);
  std::vector<Speck*> live;
  auto make = [&] {
    const double px = r.real(0, 200), py = r.real(0, 200);
    Speck* s = nullptr;
    switch (r.integer(0, 2)) {
      case 0:
        s = world.create<Speck>(px, py);
        break;
      case 1:
        s = world.create<Speck>(px, py);
        s->motion_set(r.real(0, 360), r.real(1, 4));
        s->friction = 0.25;  // comes to rest after a few frames
        break;
      default:
        s = world.create<Drifter>(px, py);
        break;
    }
    s->solid = r.integer(0, 3) == 0;
    live.push_back(s);
  };
  for (int i = 0; i < 400; ++i) make();
  Speck* probe = world.create<Speck>(0, 0);
  for (int frame = 0; frame < 90; ++frame) {
    for (int k = 0; k < 6; ++k) {
      const size_t at = k < 4 ? 0 : static_cast<size_t>(r.integer(0, live.size() - 1));
      live[at]->destroy();
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (int k = 0; k < 6; ++k) make();
    if (frame % 5 == 0) live[live.size() / 2]->set_speed(2);  // a still one pushed off
    world.run_frame();

    for (int q = 0; q < 12; ++q) {
      probe->move_to(r.real(-10, 260), r.real(-10, 260));
      std::vector<eng::Id> want;
      bool solid_hit = false, near = false;
      for (Speck* s : live) {
        if (s->bbox().overlaps(probe->bbox())) {
          want.push_back(s->id());
          solid_hit = solid_hit || s->solid;
        }
        near = near || World::distance(*probe, *s) <= 3;
      }
      ASSERT_EQ(ids(world.all_overlapping(eng::kind_id<Speck>(), *probe)), want)
          << "frame " << frame;
      ASSERT_EQ(world.place_free(*probe, probe->x, probe->y), !solid_hit) << "frame " << frame;
      ASSERT_EQ(world.anything_within(*probe, 3), near) << "frame " << frame;
    }
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// Freed places come back oldest-freed first, never twice, and do not overlap
// what is still held.
TEST(InstancePool, ReusesPlacesInTheOrderTheyWereFreed) {
  constexpr std::size_t kSize = 3900;  // a size no kind has, so no other test shares its places
  std::vector<void*> held;
  for (int i = 0; i < 50; ++i) held.push_back(eng::InstancePool::allocate(kSize));
  for (size_t i = 0; i < held.size(); ++i) {
    for (size_t j = i + 1; j < held.size(); ++j) {
      const auto a = reinterpret_cast<std::uintptr_t>(held[i]);
      const auto b = reinterpret_cast<std::uintptr_t>(held[j]);
      ASSERT_TRUE(a + kSize <= b || b + kSize <= a) << "places overlap";
    }
  }
  const std::vector<void*> freed{held[7], held[3], held[40]};
  for (void* p : freed) eng::InstancePool::release(p, kSize);
  for (void* p : freed) EXPECT_EQ(eng::InstancePool::allocate(kSize), p);
  void* fresh = eng::InstancePool::allocate(kSize);
  EXPECT_EQ(std::count(held.begin(), held.end(), fresh), 0);
  eng::InstancePool::release(fresh, kSize);
  for (void* p : held) eng::InstancePool::release(p, kSize);
}
#endif

// Forty piles of 160 specks, each pile within one cell of the spatial
// index, all gone again: the cells give back the room the piles took.
TEST_F(WorldChurn, CellsThatAPileFilledGiveTheRoomBackOnceItIsGone) {
  constexpr int kPiles = 40, kPerPile = 160;
  std::vector<Speck*> specks;
  for (int p = 0; p < kPiles; ++p) {
    const double px = 64.0 * (p % 10) + 20, py = 64.0 * (p / 10) + 20;
    for (int i = 0; i < kPerPile; ++i) specks.push_back(world.create<Speck>(px, py));
  }
  world.run_frame();
  for (Speck* s : specks) s->destroy();
  world.run_frame();
  EXPECT_LT(world.footprint().grid_entries, size_t{kPiles} * kPerPile / 10);
}

}  // namespace
