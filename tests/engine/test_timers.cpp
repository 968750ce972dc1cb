// Countdown timers as the rules see them: what a timer reads at each point of
// the frame, and that rewriting, deactivating, changing kind and very long
// counts run each timer exactly once, on the frame it runs out.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace {

using eng::Instance;
using eng::World;

// Logs "frame:timer" for every run and does what the test asks of it.
class Clock : public Instance {
 public:
  std::vector<std::pair<long, int>>* runs = nullptr;
  std::function<void(Clock&)> at_begin, at_step;
  std::function<void(Clock&, int)> at_alarm;

  void on_begin_step() override {
    if (at_begin) at_begin(*this);
  }
  void on_alarm(int n) override {
    if (runs) runs->push_back({world().frame(), n});
    if (at_alarm) at_alarm(*this, n);
  }
  void on_step() override {
    if (at_step) at_step(*this);
  }
};
class OtherClock : public Clock {};
// Arms a timer before it belongs to any world.
class EarlyClock : public Clock {
 public:
  EarlyClock() { alarm[4] = 2; }
};

class TimerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Kinds::add<Clock>("test_clock");
    eng::Kinds::add<OtherClock>("test_other_clock");
    eng::Kinds::add<EarlyClock>("test_early_clock");
    eng::Rooms::add({.name = "test_timer_room", .width = 100, .height = 100});
  }
  void SetUp() override { world.start(eng::Rooms::find("test_timer_room")); }

  template <class T = Clock>
  T* clock() {
    T* c = world.create<T>(0, 0);
    c->runs = &runs;
    return c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.run_frame();
  }
  using Runs = std::vector<std::pair<long, int>>;

  Runs runs;
  World world;
};

TEST_F(TimerTest, ReadsTheFramesLeftThenZeroWhilePendingThenIdleFromItsOwnRun) {
  Clock* a = clock();
  Clock* b = clock();
  std::vector<std::string> seen;
  auto note = [&](const char* where, const Clock& c) {
    seen.push_back(std::to_string(world.frame()) + where + std::to_string(c.alarm[0]) + "/" +
                   std::to_string(c.alarm[1]));
  };
  b->at_step = [&](Clock& c) {
    if (world.frame() == 1) a->alarm[0] = c.alarm[0] = c.alarm[1] = 3;
    note(" step ", c);
  };
  b->at_begin = [&](Clock& c) { note(" begin ", c); };
  // a's timer runs out with b's, and runs just before them.
  a->at_alarm = [&](Clock&, int) { note(" a-run ", *b); };
  b->at_alarm = [&](Clock& c, int n) { note(n == 0 ? " b-run0 " : " b-run1 ", c); };
  frames(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 begin -1/-1", "1 step 3/3",  //
                                            "2 begin 3/3", "2 step 2/2",    //
                                            "3 begin 2/2", "3 step 1/1",    //
                                            "4 begin 1/1", "4 a-run 0/0", "4 b-run0 -1/0",
                                            "4 b-run1 -1/-1",
                                            "4 step -1/-1",  //
                                            "5 begin -1/-1", "5 step -1/-1"}));
  EXPECT_EQ(runs, (Runs{{4, 0}, {4, 0}, {4, 1}}));
}

TEST_F(TimerTest, ZeroAndNegativeCountsReadAsWrittenAndNeverRun) {
  Clock* a = clock();
  a->alarm[0] = 0;
  a->alarm[1] = -7;
  frames(3);
  EXPECT_EQ(a->alarm[0], 0);
  EXPECT_EQ(a->alarm[1], -7);
  EXPECT_TRUE(runs.empty());
}

TEST_F(TimerTest, WritingAPendingTimerCancelsItsRunAndReadsWhatWasWritten) {
  Clock* a = clock();
  Clock* b = clock();
  a->alarm[0] = 2;
  b->alarm[0] = 2;
  b->alarm[1] = 2;
  int read_back = 99;
  a->at_alarm = [&](Clock&, int) {
    b->alarm[0] = 0;
    b->alarm[1] = 4;
    read_back = b->alarm[1];
  };
  frames(7);
  EXPECT_EQ(read_back, 4);
  EXPECT_EQ(b->alarm[0], 0);
  EXPECT_EQ(runs, (Runs{{2, 0}, {6, 1}}));
}

// What lighting something already lit does: an earlier instance's run that
// lights a timer due in the same pass leaves that run to happen.
TEST_F(TimerTest, ATimerDueThisFrameIsNotIdleAndArmingItIfIdleLeavesItsRun) {
  Clock* a = clock();
  Clock* b = clock();
  a->alarm[0] = 2;
  b->alarm[0] = 2;
  b->alarm[1] = 5;
  std::vector<bool> idle_seen;
  a->at_alarm = [&](Clock&, int) {
    idle_seen = {b->alarm[0].idle(), b->alarm[1].idle(), b->alarm[2].idle()};
    b->alarm[0].arm_if_idle(1);  // due: left to run now
    b->alarm[1].arm_if_idle(1);  // counting: keeps its count
    b->alarm[2].arm_if_idle(3);  // idle: armed
  };
  frames(6);
  EXPECT_EQ(idle_seen, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(runs, (Runs{{2, 0}, {2, 0}, {5, 1}, {5, 2}}));
}

TEST_F(TimerTest, RewrittenTimersRunOnlyOnTheirLastCount) {
  Clock* a = clock();
  a->alarm[0] = 5;
  a->alarm[0] = 10;  // the entry for frame 5 stays behind, stale
  a->alarm[1] = 5;
  a->alarm[1] = 5;  // twice for the same frame
  a->alarm[2] = 6;
  a->alarm[2] = 6 + 1024;  // the same bucket of the wheel, a turn later
  a->alarm[3] = 8;
  frames(3);
  a->alarm[3] = 6;  // frame 9 now, still in the bucket for frame 8
  frames(1100);
  EXPECT_EQ(runs, (Runs{{5, 1}, {9, 3}, {10, 0}, {1030, 2}}));
}

TEST_F(TimerTest, ADeactivatedTimerIsFrozenAndCountsOnOnceActivated) {
  Clock* a = clock();
  Clock* b = clock();
  a->alarm[0] = 5;
  b->alarm[0] = 5;
  frames(2);
  world.deactivate(*a);
  world.deactivate_all();
  frames(10);
  EXPECT_EQ(a->alarm[0], 3);
  a->alarm[1] = 2;  // written while inactive: waits too
  frames(3);
  EXPECT_EQ(a->alarm[1], 2);
  world.activate(*a);
  world.deactivate(*a);  // off and on again in one frame leaves one run
  world.activate_all();
  EXPECT_EQ(a->alarm[0], 3);
  frames(1);
  EXPECT_EQ(a->alarm[0], 2);
  frames(3);
  EXPECT_EQ(runs, (Runs{{17, 1}, {18, 0}, {18, 0}}));
}

TEST_F(TimerTest, RunsLeftPendingByADeactivationRunOnceItIsBack) {
  Clock* a = clock();
  Clock* b = clock();
  a->alarm[0] = 1;
  b->alarm[0] = 1;
  b->alarm[1] = 1;
  a->at_alarm = [&](Clock&, int) { world.deactivate(*b); };
  frames(3);
  EXPECT_EQ(b->alarm[0], 0);
  EXPECT_EQ(b->alarm[1], 0);
  world.activate(*b);
  frames(2);
  EXPECT_EQ(runs, (Runs{{1, 0}, {4, 0}, {4, 1}}));
}

TEST_F(TimerTest, AKindChangeKeepsCountsAndPendingRunsAndRunsEachOnce) {
  Clock* a = clock();
  a->alarm[0] = 2;
  a->alarm[1] = 2;
  a->alarm[2] = 4;
  a->at_alarm = [&](Clock& c, int n) {
    if (n != 0) return;
    auto* fresh = world.change<OtherClock>(c, false);
    fresh->runs = &runs;
  };
  frames(6);
  auto* now = world.first<OtherClock>();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(runs, (Runs{{2, 0}, {2, 1}, {4, 2}}));

  now->alarm[3] = 3;
  frames(1);
  Clock* again = world.change<Clock>(*now, false);
  again->runs = &runs;
  EXPECT_EQ(again->alarm[3], 2);
  frames(4);
  EXPECT_EQ(runs.back(), (std::pair<long, int>{9, 3}));
  EXPECT_EQ(runs.size(), 4u);
}

TEST_F(TimerTest, AVeryLongTimerCountsExactly) {
  Clock* a = clock();
  a->alarm[0] = 2500;
  a->alarm[1] = INT_MAX;
  frames(2499);
  EXPECT_EQ(a->alarm[0], 1);
  EXPECT_EQ(a->alarm[1], INT_MAX - 2499);
  EXPECT_TRUE(runs.empty());
  frames(1);
  EXPECT_EQ(runs, (Runs{{2500, 0}}));
}

TEST_F(TimerTest, TimersArmedOutsideAWorldHoldTheirCount) {
  Clock loose;
  loose.alarm[0] = 5;
  EXPECT_EQ(loose.alarm[0], 5);
  Clock copy;
  copy.alarm = loose.alarm;
  EXPECT_EQ(copy.alarm[0], 5);
  // One armed by its constructor counts from its creation.
  auto* early = clock<EarlyClock>();
  EXPECT_EQ(early->alarm[4], 2);
  frames(3);
  EXPECT_EQ(runs, (Runs{{2, 4}}));
}

TEST_F(TimerTest, ADestroyedInstancesTimersRunNoMore) {
  Clock* a = clock();
  Clock* b = clock();
  a->alarm[0] = 2;
  b->alarm[0] = 2;
  a->at_begin = [&](Clock& c) {
    if (world.frame() == 2) c.destroy();
  };
  b->at_alarm = [&](Clock& c, int) { c.destroy(); };
  frames(4);
  EXPECT_EQ(runs, (Runs{{2, 0}}));
  EXPECT_EQ(world.instance_count(), 0u);
}

// 300 timers all running out on the same tick, a thousand ticks in a row,
// fill a thousand of the countdown's buckets with 300 entries each; once the
// burst is over and the countdown has been round, that room is given back.
TEST_F(TimerTest, ABurstOfTimersLeavesNoRoomBehindOnceItIsOver) {
  constexpr int kTimers = 300, kTicks = 1000;
  bool bursting = true;
  for (int i = 0; i < kTimers; ++i) {
    Clock* c = clock();
    c->runs = nullptr;
    c->at_step = [&](Clock& self) {
      if (bursting) self.alarm[0] = 1;
    };
  }
  frames(kTicks);
  bursting = false;
  frames(2 * kTicks);
  EXPECT_LT(world.footprint().timer_entries, size_t{kTimers} * kTicks / 10);
}

}  // namespace
