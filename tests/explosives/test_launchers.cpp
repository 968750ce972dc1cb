// The explosives that act beyond their own spot, in a bare field: the
// shooter's fan of five balls and its 50-frame lock, a ball's fuse, the
// sticky bomb that rides the zombie that picked it up, and the rocket that
// flies along its angle to what it meets.

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/level/level_fixtures.h"
#include "engine/core/geometry.h"
#include "items/explosives/explosives.h"
#include "mines/field.h"

namespace {

using battle::o_z01_idle;
using items::o_ExploBall;

class Launchers : public mines_test::Field {
 protected:
  // A placed item that has had its first placed step, so it is installed.
  template <class T>
  T* installed(const char* kind, double x, double y, double angle = 0) {
    auto* in = dynamic_cast<T*>(placed(kind, x, y, angle));
    step();
    EXPECT_EQ(field(*in, install_flag_of(kind)), 1) << kind;
    return in;
  }
  static const char* install_flag_of(const std::string& kind) {
    if (kind == "object_it_ExpShooter") return "deductExpShooter";
    if (kind == "object_it_StickBomb") return "deductStickbomb";
    return "deductFireRocket";
  }
  int blasts() { return w().count<battle::o_mineradius>(); }
  battle::o_mineradius* blast() { return w().first<battle::o_mineradius>(); }
  int plays(const char* sound) {
    int n = 0;
    for (const auto& e : w().audio().log()) n += e.name == sound && e.op == "play";
    return n;
  }
  // Steps until `id` is gone; the frames that took, or -1.
  int frames_until_gone(eng::Id id, int limit) {
    for (int i = 1; i <= limit; ++i) {
      step();
      if (!alive(id)) return i;
    }
    return -1;
  }
  // Balls in flight, by the way they fly.
  std::vector<double> ball_directions() {
    std::vector<double> out;
    for (o_ExploBall* b : w().all<o_ExploBall>()) out.push_back(std::fmod(b->direction(), 360));
    std::sort(out.begin(), out.end());
    return out;
  }
};

// --- the explosive shooter ---

struct VolleyCase {
  double angle;
  double ball_x, ball_y;           // where the fan leaves, from the shooter
  std::vector<double> directions;  // sorted, in [0, 360)
};

void PrintTo(const VolleyCase& c, std::ostream* os) { *os << "facing " << c.angle; }

class Volley : public Launchers, public ::testing::WithParamInterface<VolleyCase> {};

// One lighting, one volley on the next frame: five balls 50 px out along the
// shooter's angle, fanned 40 and 30 degrees to either side and straight on.
TEST_P(Volley, FiveBallsFanOutFromFiftyPixelsAhead) {
  const VolleyCase& c = GetParam();
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 600, 600, c.angle);
  const int launches = plays("snd_missilemove");
  shooter->light();
  EXPECT_EQ(w().count<o_ExploBall>(), 0) << "lit now, it fires with the next frame's timers";
  step();
  ASSERT_EQ(w().count<o_ExploBall>(), 5);
  EXPECT_EQ(ball_directions(), c.directions);
  for (o_ExploBall* b : w().all<o_ExploBall>()) {
    EXPECT_DOUBLE_EQ(b->speed(), 8);
    // They left from one point and have flown one frame since.
    EXPECT_NEAR(b->x - eng::lengthdir_x(8, b->direction()), 600 + c.ball_x, 1e-9);
    EXPECT_NEAR(b->y - eng::lengthdir_y(8, b->direction()), 600 + c.ball_y, 1e-9);
  }
  EXPECT_EQ(field(*shooter, "life"), 9) << "a volley spent";
  EXPECT_EQ(shooter->image_index, 1) << "its frame counts the volleys fired";
  EXPECT_EQ(field(*shooter, "Fired"), 1);
  EXPECT_EQ(plays("snd_missilemove"), launches + 1);
}

INSTANTIATE_TEST_SUITE_P(Launchers, Volley,
                         ::testing::Values(VolleyCase{0, 50, 0, {0, 30, 40, 320, 330}},
                                           VolleyCase{90, 0, -50, {50, 60, 90, 120, 130}}));

// Lit again within 50 frames of a volley it fires nothing; the first
// lighting after that fires the next.
TEST_F(Launchers, TheShooterIsLockedForFiftyFramesAfterAVolley) {
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 600, 600);
  shooter->light();
  step();  // the volley
  ASSERT_EQ(field(*shooter, "life"), 9);
  for (int k = 1; k < 50; ++k) {
    shooter->light();
    step();
    ASSERT_EQ(field(*shooter, "life"), 9) << k << " frames after the volley";
  }
  EXPECT_EQ(field(*shooter, "Fired"), 1) << "50 frames after it: still locked";
  step();
  EXPECT_EQ(field(*shooter, "Fired"), 0);
  shooter->light();
  step();
  EXPECT_EQ(field(*shooter, "life"), 8);
  EXPECT_EQ(shooter->image_index, 2);
}

// Ten volleys leave it standing with none left; the next lighting blows it
// two frames later, the first with its lighting, the second its fuse.
TEST_F(Launchers, AfterTenVolleysTheNextLightingBlowsTheShooterTwoFramesLater) {
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 600, 600);
  const eng::Id id = shooter->id();
  for (int volley = 1; volley <= 10; ++volley) {
    shooter->light();
    step(51);
    for (o_ExploBall* b : w().all<o_ExploBall>()) b->destroy();
    ASSERT_EQ(field(*shooter, "life"), 10 - volley);
  }
  EXPECT_EQ(shooter->image_index, 10);
  step(100);
  ASSERT_TRUE(alive(id)) << "empty, it waits for a lighting";
  const int before = blasts();
  shooter->light();
  EXPECT_EQ(frames_until_gone(id, 10), 2);
  EXPECT_EQ(w().count<o_ExploBall>(), 0) << "no eleventh volley";
  ASSERT_EQ(blasts(), before + 1);
  EXPECT_EQ(blast()->x, 600);
}

// Placed but not yet through its first placed step, it fires nothing.
TEST_F(Launchers, AShooterLitBeforeItIsInstalledFiresNothing) {
  eng::Instance* shooter = placed("object_it_ExpShooter", 600, 600);
  static_cast<items::object_it_ExpShooter*>(shooter)->light();
  step();
  EXPECT_EQ(w().count<o_ExploBall>(), 0);
  EXPECT_EQ(field(*shooter, "life"), 10);
  EXPECT_EQ(field(*shooter, "deductExpShooter"), 1) << "its step installed it after the timers";
}

// Only a burning wire lights it: a blast over it fires nothing.
TEST_F(Launchers, ABlastOverTheShooterFiresNothing) {
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 600, 600);
  w().create<battle::o_mineradius>(600, 600)->alarm[0] = 30;
  step(35);
  EXPECT_EQ(w().count<o_ExploBall>(), 0);
  EXPECT_EQ(field(*shooter, "life"), 10);
}

// --- the balls ---

// A ball that meets nothing blows 80 frames after the volley, 640 px out
// from where the fan left.
TEST_F(Launchers, ABallThatMeetsNothingBlowsEightyFramesOutAt640Pixels) {
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 300, 1000);
  shooter->light();
  step();  // the volley
  std::vector<eng::Id> balls;
  for (o_ExploBall* b : w().all<o_ExploBall>()) balls.push_back(b->id());
  step(79);
  EXPECT_EQ(w().count<o_ExploBall>(), 5);
  EXPECT_EQ(blasts(), 0);
  step();
  EXPECT_EQ(w().count<o_ExploBall>(), 0);
  ASSERT_EQ(blasts(), 5);
  for (battle::o_mineradius* a : w().all<battle::o_mineradius>()) {
    EXPECT_NEAR(eng::point_distance(350, 1000, a->x, a->y), 640, 1e-6);
  }
}

// The middle ball meets a zombie and blows on it, the frame after its step
// finds it there; the other four fly on.
TEST_F(Launchers, ABallBlowsOnTheZombieItMeetsAndTheOthersFlyOn) {
  auto* shooter = installed<items::object_it_ExpShooter>("object_it_ExpShooter", 300, 1000);
  o_z01_idle* z = zombie(650, 1000);
  shooter->light();
  step();
  eng::Id middle = eng::noone;
  for (o_ExploBall* b : w().all<o_ExploBall>()) {
    if (b->direction() == 0) middle = b->id();
  }
  ASSERT_NE(middle, eng::noone);
  int touched_at = -1, gone_at = -1;
  for (int f = 1; f <= 79 && gone_at < 0; ++f) {
    step();
    eng::Instance* ball = w().get(middle);
    if (!ball) {
      gone_at = f;
    } else if (touched_at < 0 && w().overlapping<o_z01_idle>(*ball)) {
      touched_at = f;
    }
  }
  ASSERT_GT(touched_at, 0);
  EXPECT_EQ(gone_at, touched_at + 2);
  ASSERT_EQ(blasts(), 1);
  EXPECT_EQ(w().count<o_ExploBall>(), 4);
  EXPECT_NEAR(blast()->y, 1000, 1e-9);
  EXPECT_LT(std::fabs(blast()->x - z->x), 40) << "at the zombie";
  EXPECT_EQ(z->state, o_z01_idle::kBlasted);
}

// --- the sticky bomb ---

// The first zombie that walks over a placed bomb carries it: the bomb rides
// on the zombie from that frame and blows 100 frames after the pick-up,
// wherever the zombie has taken it.
TEST_F(Launchers, AStickyBombRidesItsZombieAndBlowsAHundredFramesAfterThePickUp) {
  auto* bomb = installed<items::object_it_StickBomb>("object_it_StickBomb", 600, 600);
  const eng::Id id = bomb->id();
  step(20);
  EXPECT_EQ(bomb->target, eng::noone);
  EXPECT_EQ(bomb->depth, -1);
  EXPECT_EQ(bomb->x, 600) << "no zombie, no ride";
  o_z01_idle* z = w().create<o_z01_idle>(600, 600);  // walks off towards the soldier
  step();
  ASSERT_EQ(bomb->target, z->id());
  EXPECT_EQ(bomb->depth, -20) << "in front of the zombies";
  o_z01_idle* second = zombie(z->x + 5, z->y + 5);
  for (int f = 1; f < 100; ++f) {
    step();
    ASSERT_TRUE(alive(id)) << f << " frames after the pick-up";
    ASSERT_EQ(bomb->x, z->x);
    ASSERT_EQ(bomb->y, z->y);
  }
  EXPECT_EQ(bomb->target, z->id()) << "a second zombie does not take it over";
  EXPECT_GT(eng::point_distance(600, 600, z->x, z->y), 100) << "carried off";
  const double at_x = z->x, at_y = z->y;
  step();
  EXPECT_FALSE(alive(id));
  ASSERT_EQ(blasts(), 1);
  EXPECT_EQ(blast()->x, at_x);
  EXPECT_EQ(blast()->y, at_y);
  (void)second;
}

// --- the firework rocket ---

// A rocket lit in the open flies along its angle, 10 px a frame from the
// next frame, and blows 200 frames after launch, 2000 px out.
TEST_F(Launchers, ALitRocketFliesAlongItsAngleAndBlows200FramesAfterLaunch) {
  auto* rocket = installed<items::object_it_FireRocket>("object_it_FireRocket", 100, 100, 315);
  const eng::Id id = rocket->id();
  const int launches = plays("snd_missilemove");
  rocket->light();
  step();
  EXPECT_DOUBLE_EQ(rocket->speed(), 10);
  EXPECT_DOUBLE_EQ(rocket->direction(), 315);
  EXPECT_EQ(plays("snd_missilemove"), launches + 1);
  rocket->light();  // lit again in flight: nothing changes
  EXPECT_EQ(frames_until_gone(id, 250), 200);
  EXPECT_EQ(plays("snd_missilemove"), launches + 1) << "one launch";
  ASSERT_EQ(blasts(), 1);
  EXPECT_NEAR(eng::point_distance(100, 100, blast()->x, blast()->y), 2000, 1e-6);
  EXPECT_NEAR(blast()->x, 100 + 2000 / std::sqrt(2.0), 1e-6);
}

// It blows on the first wall or zombie in its way: in the frame after its
// flight finds it there, with its fuse of one frame.
struct RocketCase {
  const char* what;
  double angle;
};

void PrintTo(const RocketCase& c, std::ostream* os) { *os << c.what; }

class RocketMeets : public Launchers, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(RocketMeets, ItBlowsTheFrameAfterItsFlightFindsIt) {
  const RocketCase& c = GetParam();
  const double x0 = 1000, y0 = 1000;
  const double ox = x0 + eng::lengthdir_x(100, c.angle), oy = y0 + eng::lengthdir_y(100, c.angle);
  eng::Instance* obstacle =
      std::string(c.what) == "wall"
          ? static_cast<eng::Instance*>(w().create<battle::object_coll02>(ox, oy))
          : zombie(ox, oy);
  auto* rocket = installed<items::object_it_FireRocket>("object_it_FireRocket", x0, y0, c.angle);
  const eng::Id id = rocket->id();
  rocket->light();
  int touched_at = -1, gone_at = -1;
  for (int f = 1; f <= 40 && gone_at < 0; ++f) {
    step();
    if (!alive(id)) {
      gone_at = f;
    } else if (touched_at < 0 &&
               w().overlapping_at(obstacle->kind(), *rocket, rocket->x, rocket->y)) {
      touched_at = f;
    }
  }
  ASSERT_GT(touched_at, 0) << "it reaches the " << c.what;
  EXPECT_EQ(gone_at, touched_at + 2) << "its next flight frame finds it, then the fuse of 1";
  ASSERT_EQ(blasts(), 1);
  EXPECT_LT(eng::point_distance(ox, oy, blast()->x, blast()->y), 100) << "at the " << c.what;
}

INSTANTIATE_TEST_SUITE_P(Launchers, RocketMeets,
                         ::testing::Values(RocketCase{"wall", 0}, RocketCase{"wall", 90},
                                           RocketCase{"zombie", 180}));

// One that meets nothing before the room's edge leaves the room without a
// blast.
TEST_F(Launchers, ARocketThatReachesTheRoomsEdgeIsGoneWithoutABlast) {
  auto* rocket = installed<items::object_it_FireRocket>("object_it_FireRocket", 1700, 300, 0);
  const eng::Id id = rocket->id();
  rocket->light();
  const int frames = frames_until_gone(id, 100);
  EXPECT_GT(frames, 25);
  EXPECT_LT(frames, 40);
  step();
  EXPECT_EQ(blasts(), 0);
}

}  // namespace
