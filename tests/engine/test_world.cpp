// The runtime's frame semantics: timers, creation and destruction during
// passes, changing kind, deactivation, kind variables, rooms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace {

using eng::Instance;
using eng::Kinds;
using eng::World;

// Runs a real World frame by frame and checks which events it fires, in what order, and what its
// queries answer. Probe's handlers append "tag:event" strings through log() to the vector g_log
// points at; the fixture aims it at its own events in SetUp and clears it in TearDown. Tests arm
// timers or hang callbacks on probes, call run_frame(), then count entries or compare their
// positions. Kinds, the sprite and the rooms must be registered before SetUp starts the world in a
// room. The press tests build on the same fixture but keep their entries in a separate list.
std::vector<std::string>* g_log = nullptr;
// Entries are dropped while g_log is null, so an event fired after TearDown, for instance while
// the world is torn down, writes nowhere.
void log(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

// A kind that logs its events and does what the test asks of it.
class Probe : public Instance {
 public:
  std::string tag;
  // Both are empty by default. A handler logs first and calls its hook afterwards, so the entry is
  // there even when the hook destroys the probe.
  std::function<void(Probe&)> on_step_do, on_alarm0_do;
  double value = 0;

  void on_begin_step() override { log(tag + ":begin"); }
  void on_alarm(int n) override {
    log(tag + ":timer" + std::to_string(n));
    if (n == 0 && on_alarm0_do) on_alarm0_do(*this);
  }
  void on_step() override {
    log(tag + ":step");
    if (on_step_do) on_step_do(*this);
  }
  void on_end_step() override { log(tag + ":end"); }
  void on_draw(eng::Draw&) override { log(tag + ":draw"); }
  void fields(eng::FieldVisitor& v) override { v("value", value); }
};
// Registered with Probe as its parent kind, so queries for Probe find it too, while queries for
// ProbeChild leave plain probes out.
class ProbeChild : public Probe {};
class Other : public Instance {
 public:
  double hp = 1;
  // Carries no tag, since a test could only set one after create or change has returned, when this
  // event has already run.
  void on_create() override { log("other:create"); }
};

class WorldTest : public ::testing::Test {
 protected:
  // googletest runs this once per suite, and Presses inherits it, so one process may register the
  // same names twice.
  static void SetUpTestSuite() {
    eng::SpriteDef box;
    box.name = "test_box16";
    box.width = box.height = 16;
    // The origin in the middle makes a probe at (100, 100) cover 92 to 108 on both axes; the
    // geometry tests count on this.
    box.xorig = box.yorig = 8;
    eng::Sprites::add(box);
    Kinds::add<Probe>("test_probe", {.sprite = "test_box16"});
    Kinds::add<ProbeChild, Probe>("test_probe_child", {.sprite = "test_box16"});
    // Depth 5 differs from the other kinds' default, which lets the kind change test see that the
    // new default was applied.
    Kinds::add<Other>("test_other", {.sprite = "test_box16", .depth = 5});
    eng::Rooms::add({.name = "test_room", .width = 1000, .height = 1000});
    eng::Rooms::add({.name = "test_room2", .width = 500, .height = 500});
  }
  void SetUp() override {
    // Set before start() so that events fired while the room starts are logged as well.
    g_log = &events;
    world.start(eng::Rooms::find("test_room"));
  }
  void TearDown() override { g_log = nullptr; }

  Probe* probe(const std::string& tag, double x = 0, double y = 0) {
    // The tag is given only after create returns: anything logged during creation would carry an
    // empty one.
    auto* p = world.create<Probe>(x, y);
    p->tag = tag;
    return p;
  }
  int count(const std::string& entry) const {
    return static_cast<int>(std::count(events.begin(), events.end(), entry));
  }
  // Returns events.size() for an entry that never came. A less-than check therefore fails when the
  // earlier entry is missing but passes when only the later one is, so pair it with a count where
  // that matters.
  size_t index_of(const std::string& entry) const {
    return std::find(events.begin(), events.end(), entry) - events.begin();
  }

  std::vector<std::string> events;
  World world;
};

TEST_F(WorldTest, TimerArmedWithOneInAStepRunsBeforeTheNextFramesSteps) {
  Probe* a = probe("a");
  a->on_step_do = [](Probe& p) {
    // frame() is already 1 inside the first run_frame. The timers of that frame have had their
    // turn before the steps, so the 1 set here runs out in frame 2.
    if (p.world().frame() == 1) p.alarm[0] = 1;
  };
  world.run_frame();
  EXPECT_EQ(count("a:timer0"), 0);
  // Leaves only frame 2 in the log; otherwise index_of would find frame 1's begin and step.
  events.clear();
  world.run_frame();
  ASSERT_EQ(count("a:timer0"), 1);
  EXPECT_LT(index_of("a:begin"), index_of("a:timer0"));
  EXPECT_LT(index_of("a:timer0"), index_of("a:step"));
  // A timer that has run rests at -1, the same value that stops one by hand.
  EXPECT_EQ(a->alarm[0], -1);
}

TEST_F(WorldTest, TimerArmedWithZeroNeverRuns) {
  Probe* a = probe("a");
  a->alarm[3] = 0;
  for (int i = 0; i < 5; ++i) world.run_frame();
  EXPECT_EQ(count("a:timer3"), 0);
}

TEST_F(WorldTest, TimerArmedByAnotherTimerEventWaitsForTheNextFrame) {
  // b comes after a in creation order, so a's timer event runs before b's
  // timers would: a chain advances one link per frame all the same.
  Probe* a = probe("a");
  Probe* b = probe("b");
  a->alarm[0] = 1;
  // If each instance counted down and fired in turn, b's fresh 1 would reach 0 in this same frame.
  // The test requires that what is due be settled before the first timer event runs.
  a->on_alarm0_do = [b](Probe&) { b->alarm[0] = 1; };
  world.run_frame();
  EXPECT_EQ(count("a:timer0"), 1);
  EXPECT_EQ(count("b:timer0"), 0);
  world.run_frame();
  EXPECT_EQ(count("b:timer0"), 1);
}

TEST_F(WorldTest, RearmingInsideItsOwnEventRepeatsWithExactPeriod) {
  Probe* a = probe("a");
  std::vector<long> frames;
  // Armed before frame 1, a 3 runs out in frame 3; armed again inside that event it runs out in 6,
  // then 9. The next would be 12, past the ten frames run.
  a->alarm[0] = 3;
  a->on_alarm0_do = [&frames](Probe& p) {
    frames.push_back(p.world().frame());
    p.alarm[0] = 3;
  };
  for (int i = 0; i < 10; ++i) world.run_frame();
  EXPECT_EQ(frames, (std::vector<long>{3, 6, 9}));
}

TEST_F(WorldTest, StoppingADueTimerBeforeItRunsCancelsIt) {
  Probe* a = probe("a");
  Probe* b = probe("b");
  a->alarm[0] = 1;
  b->alarm[0] = 1;
  // b's timer is due in this very frame, but a's event comes first. Being due is not enough: the
  // value has to be looked at again just before the event runs.
  a->on_alarm0_do = [b](Probe&) { b->alarm[0] = -1; };
  world.run_frame();
  EXPECT_EQ(count("b:timer0"), 0);
}

TEST_F(WorldTest, InstanceCreatedDuringAStepStepsLaterInThatFrameAndIsDrawn) {
  Probe* a = probe("a");
  a->on_step_do = [this](Probe& p) {
    // Only frame 1 gives birth, and the newborn has no hook of its own, so exactly one "born"
    // exists.
    if (p.world().frame() == 1) probe("born");
  };
  world.run_frame();
  EXPECT_EQ(count("born:begin"), 0);  // that pass was over
  EXPECT_EQ(count("born:step"), 1);
  EXPECT_EQ(count("born:end"), 1);
  EXPECT_EQ(count("born:draw"), 1);
  EXPECT_LT(index_of("a:step"), index_of("born:step"));
}

TEST_F(WorldTest, DestroyedInstanceIsInvisibleAtOnce) {
  Probe* a = probe("a", 100, 100);
  Probe* b = probe("b", 100, 100);
  // Kept apart from the pointer, so the lookup after destroy() needs nothing from the dead
  // instance.
  const eng::Id bid = b->id();
  a->on_step_do = [&](Probe& p) {
    if (p.world().frame() != 1) return;
    Probe* victim = p.world().get_as<Probe>(bid);
    victim->destroy();
    EXPECT_EQ(p.world().count<Probe>(), 1);
    EXPECT_EQ(p.world().get(bid), nullptr);
    // Passing &p leaves a itself out. Both stand at (100, 100), so b is the only one that could
    // still be found here.
    EXPECT_EQ(p.world().at_point<Probe>(100, 100, &p), nullptr);
    EXPECT_EQ(p.world().nearest<Probe>(0, 0, &p), nullptr);
  };
  world.run_frame();
  EXPECT_EQ(count("b:step"), 0);
}

TEST_F(WorldTest, ChangingKindKeepsIdPositionMotionAndOrder) {
  Probe* first = probe("first", 0, 0);
  Probe* a = probe("a", 40, 50);
  a->motion_set(90, 3);
  a->alarm[2] = 7;
  const eng::Id id = a->id();
  // An Other is a different C++ class, so the result is another object under the same id. Go on
  // with the returned pointer, not with a. The true has the new kind's create event run, which the
  // log count below checks.
  Instance* changed = world.change<Other>(*a, true);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->id(), id);
  EXPECT_EQ(changed->kind_name(), "test_other");
  EXPECT_EQ(changed->x, 40);
  EXPECT_EQ(changed->y, 50);
  EXPECT_EQ(changed->speed(), 3);
  EXPECT_EQ(changed->direction(), 90);
  EXPECT_EQ(changed->alarm[2], 7);
  EXPECT_EQ(changed->depth, 5);  // the new kind's default
  EXPECT_EQ(count("other:create"), 1);
  EXPECT_EQ(world.count<Probe>(), 1);
  EXPECT_EQ(world.first<Other>(), changed);
  EXPECT_EQ(world.get(id), changed);
  // Still after `first` in creation order.
  auto all = world.instances();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(all[1], changed);
}

TEST_F(WorldTest, DeactivatedInstanceGetsNoEventsAndIsNotCountedUntilReactivated) {
  Probe* a = probe("a");
  // Would fire in the first frame if a were active. After two frames asleep it must still be 1,
  // and then fire in the first frame awake.
  a->alarm[0] = 1;
  world.deactivate(*a);
  EXPECT_EQ(world.count<Probe>(), 0);
  EXPECT_FALSE(world.exists<Probe>());
  EXPECT_EQ(world.get(a->id()), nullptr);
  world.run_frame();
  world.run_frame();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(a->alarm[0], 1);  // frozen with it
  world.activate_all();
  EXPECT_EQ(world.count<Probe>(), 1);
  world.run_frame();
  EXPECT_EQ(count("a:timer0"), 1);
}

TEST_F(WorldTest, KindVariablesReadFromTheFirstAndWriteToEvery) {
  Probe* a = probe("a");
  // Created between a and c, so it becomes the first Probe once a is destroyed.
  auto* child = world.create<ProbeChild>(0, 0);
  Probe* c = probe("c");
  a->value = 1;
  child->value = 2;
  c->value = 3;
  EXPECT_EQ(world.first<Probe>()->value, 1);
  a->destroy();
  EXPECT_EQ(world.first<Probe>()->value, 2);  // the child counts as a Probe
  world.each<Probe>([](Probe& p) { p.value = 9; });
  EXPECT_EQ(child->value, 9);
  EXPECT_EQ(c->value, 9);
  EXPECT_EQ(world.count<ProbeChild>(), 1);
}

TEST_F(WorldTest, NearestBreaksTiesByCreationOrder) {
  // a and b are both exactly 10 from the origin, so only creation order can decide; "far" is about
  // 70 away.
  Probe* a = probe("a", 10, 0);
  probe("b", -10, 0);
  probe("far", 50, 50);
  EXPECT_EQ(world.nearest<Probe>(0, 0), a);
  EXPECT_EQ(world.nearest<Probe>(0, 0, a)->tag, "b");
}

TEST_F(WorldTest, OverlapAndBoxGap) {
  // 16x16 boxes centred on their positions.
  Probe* a = probe("a", 100, 100);
  Probe* b = probe("b", 110, 100);
  // a ends at 108 on both axes, while c starts at 111 across and 112 down. The gaps of 3 and 4
  // give a distance of 5.
  Probe* c = probe("c", 100 + 16 + 3, 100 + 16 + 4);
  EXPECT_EQ(world.overlapping<Probe>(*a), b);
  EXPECT_EQ(World::distance(*a, *b), 0);
  EXPECT_DOUBLE_EQ(World::distance(*a, *c), 5);
  EXPECT_EQ(world.overlapping_at<Probe>(*a, 300, 300), nullptr);
  // Touching edges do not overlap: boxes are half-open.
  Probe* d = probe("d", 100, 116);
  // d starts at y 108, just where a ends: the gap is 0, yet that is no overlap. Distance 0 alone
  // does not mean two boxes overlap.
  EXPECT_EQ(World::distance(*a, *d), 0);
  EXPECT_EQ(world.overlapping_at<Probe>(*d, 100, 116), nullptr);
  // d ends at y 124, 6 from the centre and so within 7. The line below stops at x 95, inside a
  // (from 92) and short of b (from 102).
  EXPECT_EQ(world.in_circle<Probe>(100, 130, 7), d);
  EXPECT_EQ(world.on_line<Probe>(0, 100, 95, 100), a);
}

TEST_F(WorldTest, ManyInstancesAnswerThroughTheGridInCreationOrder) {
  std::vector<Probe*> ps;
  for (int i = 0; i < 40; ++i) ps.push_back(probe("p" + std::to_string(i), 10.0 * i, 500));
  Probe* mover = ps[10];
  // The position is written straight to the fields and no frame runs in between, so the queries
  // must notice the move by themselves.
  mover->x = 700;
  mover->y = 700;
  EXPECT_EQ(world.at_point<Probe>(700, 700), mover);
  // The neighbours cover 82 to 98 and 102 to 118, so x 100 falls in the gap that the mover left.
  EXPECT_EQ(world.at_point<Probe>(100, 500), nullptr);  // its old place is empty
  // Boxes 16 wide standing 10 apart overlap the next one on either side, but not those 20 away.
  auto hits = world.all_overlapping<Probe>(*ps[20]);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], ps[19]);
  EXPECT_EQ(hits[1], ps[21]);
  // As if it stood elsewhere: what lies there, not what lies by it now.
  EXPECT_EQ(world.all_overlapping_at<Probe>(*ps[20], 702, 700), std::vector<Probe*>{mover});
}

// Instances too large for the grid's cells (a wall across the room) are found
// by every query, wherever in them it falls, and in creation order.
TEST_F(WorldTest, VeryLargeInstancesAnswerQueriesFarFromTheirOrigin) {
  std::vector<Probe*> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(probe("p" + std::to_string(i), 40.0 * i, 100));
  Probe* wall = probe("wall", 1000, 1000);
  // Scaled about its centre, the wall covers x -600 to 2600 and y 840 to 1160, which takes in both
  // points asked for below and stays clear of the crowd at y 100.
  wall->image_xscale = 200;  // 3200 x 320 pixels: far more cells than a query looks at
  wall->image_yscale = 20;
  Probe* small = probe("small", 2400, 1000);
  EXPECT_EQ(world.at_point<Probe>(2500, 1000), wall);
  EXPECT_EQ(world.at_point<Probe>(-500, 1000), wall);
  auto hits = world.all_overlapping<Probe>(*small);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], wall);
  EXPECT_EQ(world.overlapping<Probe>(*crowd[0]), nullptr) << "the crowd lies clear of it";
}

TEST_F(WorldTest, StepTowardsGetsRoundAWall) {
  Probe* wall = probe("wall", 300, 300);
  wall->image_yscale = 12;  // 16 x 192 pixels, from y 204 to 396
  wall->solid = true;
  Probe* walker = probe("walker", 200, 300);
  walker->set_direction(0);
  bool arrived = false;
  // step_towards moves the walker itself, without run_frame. The limit of 400 turns a walker that
  // is stuck into a failure instead of an endless loop.
  for (int i = 0; i < 400 && !arrived; ++i) {
    arrived = world.step_towards(*walker, 400, 300, 2) == World::Step::kArrived;
    EXPECT_TRUE(world.place_free(*walker, walker->x, walker->y));
  }
  EXPECT_TRUE(arrived);
  EXPECT_EQ(walker->x, 400);
  EXPECT_EQ(walker->y, 300);
}

TEST_F(WorldTest, FrictionSlowsMotionToRestWithoutReversing) {
  Probe* a = probe("a", 0, 0);
  // Friction is taken off before the move: 5 becomes 3, then 1, and the third frame stops at 0
  // rather than going to -1. The distance covered is 3 + 1 + 0.
  a->motion_set(0, 5);
  a->friction = 2;
  world.run_frame();
  world.run_frame();
  world.run_frame();
  EXPECT_EQ(a->speed(), 0);
  EXPECT_DOUBLE_EQ(a->x, 3 + 1);
}

TEST_F(WorldTest, RoomChangeHappensAtTheEndOfTheFrameAndKeepsPersistentOnes) {
  Probe* keeper = probe("keeper");
  keeper->persistent = true;
  Probe* gone = probe("gone");
  gone->on_step_do = [](Probe& p) { p.world().goto_room("test_room2"); };
  world.run_frame();
  EXPECT_EQ(count("gone:end"), 1);  // the frame ran to its end first
  EXPECT_EQ(world.room_name(), "test_room2");
  EXPECT_EQ(world.count<Probe>(), 1);
  EXPECT_EQ(world.first<Probe>(), keeper);
}

// However long the game runs, the record holds the sound calls of the last
// 600 frames and no others; a mark taken in that window still finds the calls
// made after it.
TEST_F(WorldTest, TheSoundRecordHoldsTheCallsOfTheLast600FramesOnly) {
  Probe* p = probe("p");
  p->on_step_do = [](Probe& self) {
    self.world().audio().stop("test_quiet");
    self.world().audio().set_pitch("test_quiet", 1.5);
  };
  long mark = 0;
  for (int i = 0; i < 1500; ++i) {
    // Taken before frame 1401 runs, so the mark is 2800 and the calls after it are those of frames
    // 1401 to 1500, two in each.
    if (i == 1400) mark = world.audio().calls();
    world.run_frame();
  }
  const auto& record = world.audio().log();
  ASSERT_EQ(record.size(), 2u * 600);
  // The window includes the current frame: 1500 - 599 = 901, and 901 to 1500 makes 600 frames.
  EXPECT_EQ(record.front().frame, world.frame() - 599);
  EXPECT_EQ(record.back().frame, world.frame());
  // calls() counts every call ever made and does not shrink with the record, which is what keeps
  // an old mark usable.
  EXPECT_EQ(world.audio().calls(), 2 * 1500);
  const std::vector<eng::SoundEvent> after = world.audio().since(mark);
  ASSERT_EQ(after.size(), 2u * 100);
  EXPECT_EQ(after.front().frame, 1401);
  EXPECT_EQ(after.front().op, "stop");
}

TEST_F(WorldTest, EndingTheGameStopsTheLoop) {
  Probe* a = probe("a");
  a->on_step_do = [](Probe& p) { p.world().end_game("test"); };
  world.run_frame();
  EXPECT_TRUE(world.ended());
  events.clear();
  world.run_frame();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(world.end_reason(), "test");
}

TEST_F(WorldTest, DrawOrderIsByDepthThenCreation) {
  Probe* back = probe("back");
  back->depth = 10;
  Probe* front = probe("front");
  // The lowest depth is drawn last, on top, although this one is created before mid1 and mid2:
  // depth decides first and creation order only among equals.
  front->depth = -10;
  Probe* mid1 = probe("mid1");
  Probe* mid2 = probe("mid2");
  (void)mid1, (void)mid2;
  world.run_frame();
  EXPECT_LT(index_of("back:draw"), index_of("mid1:draw"));
  EXPECT_LT(index_of("mid1:draw"), index_of("mid2:draw"));
  EXPECT_LT(index_of("mid2:draw"), index_of("front:draw"));
}

// A tap works one control: the one drawn in front of the others under the
// finger, even when it goes in its own press or when the one in front reads
// the fingers itself and has no press events.
class Pressable : public Instance {
 public:
  // Hides the free function log() inside this class. It must be set before the first press or
  // release, since both handlers use it unchecked; pressable() does so.
  std::vector<std::string>* log = nullptr;
  bool goes_when_pressed = false;
  void on_press() override {
    // The depth serves as the control's name in the log, so controls in one test need different
    // depths to be told apart.
    log->push_back(std::to_string(depth) + " press");
    if (goes_when_pressed) destroy();
  }
  void on_release() override { log->push_back(std::to_string(depth) + " release"); }
};
class Screen : public Instance {};

class Presses : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Kinds::add<Pressable>("test_pressable", {.sprite = "test_box16"});
  }
  // Works for kinds that have a log member, as Pressable and its children do; a Screen has none
  // and is created directly.
  template <class T = Pressable>
  T* pressable(double x, int depth) {
    T* p = world.create<T>(x, 50);
    p->depth = depth;
    p->log = &got;
    return p;
  }
  std::vector<std::string> got;
};

TEST_F(Presses, APressAndItsReleaseGoToTheControlInFrontAloneAndItsKindIsKept) {
  Kinds::add<Screen>("test_screen", {.sprite = "test_box16", .takes_presses = true});
  const auto tap = [&](double x) {
    got.clear();
    world.input().set_finger(0, true, x, 51);
    world.run_frame();
    // Read between the two frames, because the next run_frame clears it.
    const eng::KindId taker = world.press_taken_by();
    world.input().set_finger(0, false, x, 51);
    world.run_frame();
    EXPECT_EQ(world.press_taken_by(), eng::kNoKind) << "a press lasts one frame";
    return taker;
  };
  // Covers the finger at x 51 as the three controls do, but has no press events, so it must
  // neither take the press nor block it.
  probe("not a control", 50, 50);
  pressable(50, 0);
  pressable(54, -5);  // in front
  pressable(46, 5);
  EXPECT_EQ(tap(51), eng::kind_id<Pressable>());
  EXPECT_EQ(got, (std::vector<std::string>{"-5 press", "-5 release"}));

  // Shares depth -5 with the control at 54, so being created later is what puts it in front.
  Pressable* same_depth = pressable(52, -5);  // made later: drawn over the other
  same_depth->goes_when_pressed = true;
  EXPECT_EQ(tap(51), eng::kind_id<Pressable>()) << "known after it went";
  EXPECT_EQ(got, (std::vector<std::string>{"-5 press"}))
      << "it took the release with it: nothing beneath it answers";
  EXPECT_EQ(world.get(same_depth->id()), nullptr);

  // Screen has no handlers; takes_presses in its registration alone makes it take the press and
  // keep it from those beneath.
  world.create<Screen>(50, 50)->depth = -10;
  EXPECT_EQ(tap(51), eng::kind_id<Screen>());
  EXPECT_TRUE(got.empty()) << "nothing under the screen hears it";
  EXPECT_EQ(tap(300), eng::kNoKind);
}

// A release belongs to the press it ends: it reaches the instance that took
// the press, and only while the finger is still over it.
TEST_F(Presses, AReleaseGoesOnlyToThePressTakerAndOnlyOverIt) {
  // The controls cover x 42 to 58 and 142 to 158, so 100 in the paths below is open ground.
  pressable(50, 0);
  pressable(150, 1);
  struct Case {
    const char* what;
    std::vector<double> path;  // x of the finger, frame by frame; y stays 51
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"a tap on a control", {51, 51}, {"0 press", "0 release"}},
      {"dragged off and lifted elsewhere", {51, 100, 100}, {"0 press"}},
      {"dragged off and back", {51, 100, 55, 55}, {"0 press", "0 release"}},
      {"dragged onto another control", {51, 100, 151, 151}, {"0 press"}},
      {"begun on open ground, lifted on a control", {100, 151, 151}, {}},
  };
  for (const Case& c : cases) {
    got.clear();
    for (size_t i = 0; i < c.path.size(); ++i) {
      // The finger is down for every entry but the last, where it lifts. {51, 100, 55, 55} presses
      // at 51, leaves, comes back still down, and lifts over the control.
      world.input().set_finger(0, i + 1 < c.path.size(), c.path[i], 51);
      world.run_frame();
    }
    EXPECT_EQ(got, c.want) << c.what;
  }
}

// A press the instance in front declines goes on as if it were not there.
class Declining : public Pressable {
 public:
  bool wants = false;
  // The answer may change between presses, as the test does by setting wants, with no need to
  // register the kind again.
  bool wants_press() const override { return wants; }
};

TEST_F(Presses, APressDeclinedInFrontGoesToWhatLiesBeneath) {
  Kinds::add<Declining>("test_declining", {.sprite = "test_box16"});
  Pressable* back = pressable(50, 0);
  Declining* front = pressable<Declining>(50, -1);
  const auto tap = [&] {
    got.clear();
    world.input().set_finger(0, true, 51, 51);
    world.run_frame();
    world.input().set_finger(0, false, 51, 51);
    world.run_frame();
  };
  tap();
  EXPECT_EQ(got, (std::vector<std::string>{"0 press", "0 release"}));
  front->wants = true;
  tap();
  EXPECT_EQ(got, (std::vector<std::string>{"-1 press", "-1 release"}));
  // With the one beneath gone and the one in front declining again, nobody is left to take the
  // press.
  back->destroy();
  front->wants = false;
  tap();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(world.press_taken_by(), eng::kNoKind);
}

}  // namespace
