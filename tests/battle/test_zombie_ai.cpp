// The zombie pass, played on a bare field: chasing round walls, biting,
// the blast, nuke and stick-bomb areas, the three statuses, deaths and their
// pay, and the ambient sounds.

#include <algorithm>

#include "battle/day/day_cards.h"
#include "battle/effects/effects.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/horde/zombie_ai.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/placed_stubs.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "level_harness.h"

namespace {

using namespace battle;

// A field with nothing but the zombie controller and a day cycle to count
// the kills.
class Field : public ::testing::Test {
 protected:
  // The order matters: the room is added before it is looked up by name, the level exists before
  // w() reaches through it, and the room is running before days() looks for its day system.
  void SetUp() override {
    game::register_game();
    eng::Rooms::add(
        {.name = "zombie_field", .width = 2000, .height = 2000, .build = [](eng::World& w) {
           w.create<o_daysystem>(0, 0);
           w.create<o_zcontroller>(0, 0);
         }});
    level = std::make_unique<level_test::Level>(false);
    w().start(eng::Rooms::find("zombie_field"));
    // High enough that a single kill doesn't end the day, and the base for the tests that expect
    // 99 after one death.
    days().fullz = 100;
  }
  eng::World& w() { return level->w(); }
  // Needs a started room: the day system is created by the room's build function, and the result
  // of first is dereferenced unchecked.
  o_daysystem& days() { return *w().first<o_daysystem>(); }
  void step(int n = 1) { level->step(n); }

  object_sol_idle* soldier(double x, double y) { return w().create<object_sol_idle>(x, y); }
  o_z01_idle* zombie(double x, double y, double dir = 0) {
    auto* z = w().create<o_z01_idle>(x, y);
    z->set_direction(dir);
    return z;
  }
  // A zombie that stands biting a soldier right beside it, so it stays on
  // whatever area lies under it.
  o_z01_idle* pinned_zombie(double x, double y) {
    // The soldier is first created on the zombie's spot so that both boxes can be measured, then
    // moved to the right until 5 pixels lie between them. That is within the bite range, so the
    // zombie bites and doesn't walk.
    o_z01_idle* z = zombie(x, y);
    object_sol_idle* s = soldier(x, y);
    s->x = x + reach(*z, *s) - kBiteRange + 5;
    return z;
  }
  // Distance between the centres of a zombie and a soldier whose boxes touch
  // side by side.
  static double reach(const eng::Instance& z, const eng::Instance& s) {
    // Half of both widths plus the bite range, so the largest centre distance at which a zombie
    // still bites. Boxes 40 and 30 wide with a range of 10 give 45.
    return (z.bbox().right - z.bbox().left + s.bbox().right - s.bbox().left) / 2 + kBiteRange;
  }
  // A soldier under a select ring, who draws the pay.
  object_sol_idle* selected_soldier(double x, double y) {
    // The ring is put on the same point as the soldier, and that is what marks him as selected; a
    // plain soldier() gets no ring.
    object_sol_idle* s = soldier(x, y);
    w().create<object_selectring>(x, y);
    return s;
  }
  object_coll01* wall(double x, double y, double xs, double ys) {
    // A wall is 32 pixels a side at scale 1, so scales of 1 and 8 make it 32 wide and 256 high,
    // measured from its top left corner.
    return static_cast<object_coll01*>(
        w().create(eng::kind_id<object_coll01>(), x, y, [&](eng::Instance& in) {
          in.image_xscale = xs;
          in.image_yscale = ys;
        }));
  }

  // Empty until SetUp fills it, since the game has to be registered first.
  std::unique_ptr<level_test::Level> level;
};

TEST_F(Field, ZombieChasesTheNearestSoldierRoundAWallAndBitesWithinTenPixels) {
  object_sol_idle* near = soldier(700, 300);
  soldier(1800, 1800);   // farther away: never the target
  wall(450, 180, 1, 8);  // x 450..482, y 180..436, across the way
  o_z01_idle* z = zombie(250, 300);
  // The zombie is looked up by id after every step, so its death on the way fails the test and no
  // stale pointer is read.
  const eng::Id zid = z->id();
  bool bit = false;
  // Six hundred frames are the limit for finding a way round. The loop ends with the first bite,
  // so the checks below see the zombie in the frame in which it bites.
  for (int i = 0; i < 600 && !bit; ++i) {
    step();
    z = w().get_as<o_z01_idle>(zid);
    ASSERT_NE(z, nullptr);
    EXPECT_FALSE(w().overlapping<object_coll01>(*z)) << "frame " << i;
    bit = w().exists<o_z01bite>();
  }
  ASSERT_TRUE(bit);
  EXPECT_LE(eng::World::distance(*z, *near), kBiteRange);
  EXPECT_EQ(z->speed(), 0);
  EXPECT_EQ(z->sprite_name(), "s_z01_biting");
  // The bite lands 40 pixels ahead, along its facing, which points at him.
  const o_z01bite* bite = w().first<o_z01bite>();
  EXPECT_NEAR(eng::point_distance(z->x, z->y, bite->x, bite->y), 40, 1e-9) << "40 pixels ahead";
  EXPECT_NEAR(z->image_angle, eng::point_direction(z->x, z->y, near->x, near->y), 1e-9);
}

TEST_F(Field, AZombieWhoseStepBringsItInReachBitesInThatFrameAndEveryFrameAfter) {
  object_sol_idle* s = soldier(500, 300);
  // A gap of 13 closes to 11 with the step and to 9 with the motion, so the
  // step alone leaves it out of reach this frame...
  o_z01_idle* z = zombie(500, 300);
  // reach already holds the bite range, so it is taken out again before the gap is put in: the
  // boxes end up exactly 13 apart.
  z->x = 500 - reach(*z, *s) + kBiteRange - 13;
  step();
  EXPECT_FALSE(w().exists<o_z01bite>());
  // ...and the next frame's step brings it within 10 pixels: it bites at once.
  step();
  EXPECT_LE(eng::World::distance(*z, *s), kBiteRange);
  EXPECT_EQ(w().count<o_z01bite>(), 1);
  step();
  EXPECT_EQ(w().count<o_z01bite>(), 2) << "a new bite each frame";
  step();
  // The third bite arrives as the first one goes, so the count stays at 2.
  EXPECT_EQ(w().count<o_z01bite>(), 2) << "each bite lives 2 frames";
}

TEST_F(Field, ZombiesPassCitizensByAndWalkStraightOnWithoutSoldiers) {
  w().create<o_man_idle>(300, 300);
  // The citizen stands 100 pixels to its right but it heads up the screen, so any pull towards him
  // would show in x. Ten frames at speed 2 take y from 300 to 280.
  o_z01_idle* z = zombie(200, 300);
  z->set_speed(2);
  z->set_direction(90);
  step(10);
  EXPECT_EQ(z->x, 200);
  EXPECT_EQ(z->y, 300 - 20);
  EXPECT_FALSE(w().exists<o_z01bite>());
}

TEST_F(Field, AFrozenZombieTurnsToHisSoldierButNeitherMovesNorBites) {
  object_sol_idle* s = soldier(500, 300);
  o_z01_idle* z = zombie(500, 290, 180);
  // A gap of 5, well within biting distance, so only the freeze can be what holds the bite back.
  z->x = 500 - reach(*z, *s) + kBiteRange - 5;
  const double x0 = z->x;
  z->set_status(&o_z01_idle::Frozen);
  // Armed by hand, because the status is set directly and not by a freeze area. At 100 it can't
  // run out during the five frames of the test.
  z->alarm[o_z01_idle::kFreezeTimer] = 100;
  step(5);
  EXPECT_EQ(z->x, x0);
  EXPECT_FALSE(w().exists<o_z01bite>());
  EXPECT_EQ(z->sprite_name(), "s_z01_Frozen");
  EXPECT_EQ(z->image_speed, 0);
  EXPECT_NEAR(z->image_angle, eng::point_direction(z->x, z->y, s->x, s->y), 1e-9);
}

// Areas that blow a zombie apart on its next turn, with one reward.
class Blast : public Field, public ::testing::WithParamInterface<const char*> {};

TEST_P(Blast, OverlapBlowsTheZombieApartOneFrameLaterWithOneReward) {
  object_sol_idle* s = selected_soldier(1500, 1500);
  o_z01_idle* z = zombie(300, 300);
  // The area is created by its kind's name, which lets one test body serve all four areas.
  w().create(eng::Kinds::find(GetParam()), 304, 300);
  const double fullz = days().fullz, cash = s->cash;
  step();
  ASSERT_TRUE(z->alive());
  // The first frame only marks the zombie. It is still alive and the day's count is untouched; the
  // pieces, the blood and the reward all come with its next turn.
  EXPECT_EQ(z->state, "BLASTED");
  EXPECT_EQ(days().fullz, fullz);
  step();
  EXPECT_FALSE(w().exists<o_z01_idle>());
  EXPECT_EQ(w().count<o_z01_bodypart>(), 7);
  EXPECT_TRUE(w().exists<o_buls01>());
  EXPECT_TRUE(w().exists<o_bldsplat01>());
  EXPECT_TRUE(w().exists<o_ranblood01>());
  EXPECT_EQ(days().fullz, fullz - 1);
  // The kill pays the selected soldier 20, once, and takes one off the day.
  EXPECT_EQ(s->cash, cash + 20);
}

INSTANTIATE_TEST_SUITE_P(Areas, Blast,
                         ::testing::Values("o_mineradius", "o_miniradius", "o_sniperbullet",
                                           "o_sawfanradius"));

TEST_F(Field, BlastAndNukeInOneFrameLeaveANukedBodyAndOneReward) {
  soldier(1500, 1500);
  o_z01_idle* z = zombie(300, 300);
  const eng::Id id = z->id();
  w().create<o_mineradius>(300, 300);
  w().create<o_mnukeradius>(300, 300);
  step(3);
  EXPECT_FALSE(w().exists<o_z01_idle>());
  // The same id now belongs to a nuked body: the zombie changes its kind in place, and the nuke
  // wins over the blast, which would have left pieces.
  EXPECT_NE(w().get_as<o_z01nuked>(id), nullptr);
  EXPECT_EQ(w().count<o_z01_bodypart>(), 0);
  EXPECT_EQ(days().fullz, 99);
}

TEST_F(Field, ABlastedZombieWhoseHealthRunsOutFallsWholeInstead) {
  soldier(1500, 1500);
  o_z01_idle* z = zombie(300, 300);
  // The mark of a blast is set by hand together with a health of 0, so both ways to die are open
  // in the same turn. The plain death wins, and it too counts just once.
  z->state = "BLASTED";
  z->zomb01health = 0;
  const eng::Id id = z->id();
  step();
  EXPECT_NE(w().get_as<o_z01_die01>(id), nullptr);
  EXPECT_EQ(w().count<o_z01_bodypart>(), 0);
  EXPECT_EQ(days().fullz, 99);
}

TEST_F(Field, ADeadZombieFallsSlidesLiesAndFades) {
  soldier(1500, 1500);
  o_z01_idle* z = zombie(300, 300);
  // A colour unlike the default, to show below that the dying body keeps the zombie's tint.
  z->image_blend = eng::make_colour_rgb(0, 128, 0);  // poisoned
  z->zomb01health = -1;
  const eng::Id id = z->id();
  step();
  // A change of kind keeps the id, so the same id is followed from zombie to dying to dead.
  auto* dying = w().get_as<o_z01_die01>(id);
  ASSERT_NE(dying, nullptr);
  EXPECT_EQ(dying->image_blend, eng::make_colour_rgb(0, 128, 0));
  dying->motion_set(0, 2);
  const double x0 = dying->x;
  // Frame 6 at 0.4 a frame: it becomes a dead body in its 15th frame.
  step(14);
  ASSERT_NE(w().get_as<o_z01_die01>(id), nullptr);
  // Fourteen frames at speed 2 make 28 pixels; in the fifteenth it turns into a body that lies
  // still.
  EXPECT_EQ(dying->x, x0 + 2 * 14) << "slides on with the zombie's motion";
  step();
  auto* dead = w().get_as<o_z01_died01>(id);
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->speed(), 0);
  step();
  const double xd = dead->x;
  const o_blspill01* pool = w().first<o_blspill01>();
  ASSERT_NE(pool, nullptr) << "a blood pool on its first frame";
  EXPECT_NEAR(eng::point_distance(pool->x, pool->y, dead->x, dead->y), 70, 1e-9);
  // With the one step above this makes 299 frames as a dead body, the last in which it can be
  // seen.
  step(298);
  ASSERT_EQ(w().get_as<o_z01_died01>(id), dead);
  EXPECT_EQ(dead->x, xd);
  EXPECT_NEAR(dead->image_alpha, 0.1, 0.005) << "never fully transparent";
  step();
  EXPECT_EQ(w().get(id), nullptr) << "gone after 300 frames";
}

TEST_F(Field, ANukedBodyHoldsThenFadesOut) {
  soldier(1500, 1500);
  zombie(300, 300);
  w().create<o_mnukeradius>(300, 300);
  // Unlike a blast, a nuke changes the zombie in the very frame in which it overlaps, with no
  // marked turn in between.
  step();
  ASSERT_EQ(w().count<o_z01nuked>(), 1);
  step(99);
  EXPECT_EQ(w().first<o_z01nuked>()->image_alpha, 1) << "holds 100 frames";
  step();
  EXPECT_NEAR(w().first<o_z01nuked>()->image_alpha, 0.99, 1e-9);
  // The fade began one frame ago, at 0.99. After 98 more frames 0.01 is left, so the body is still
  // there, and the next frame takes it to nothing.
  step(98);
  EXPECT_TRUE(w().exists<o_z01nuked>());
  step();
  EXPECT_FALSE(w().exists<o_z01nuked>()) << "faded out a hundredth a frame";
}

TEST_F(Field, BodyPiecesStopAtAWallOrBySlowingDown) {
  soldier(1500, 1500);
  // Six wall blocks high, from y 200 to 392, with its near side 40 pixels to the right of the
  // zombie.
  wall(340, 200, 1, 6);
  o_z01_idle* z = zombie(300, 300);
  z->state = "BLASTED";
  step();
  ASSERT_EQ(w().count<o_z01_bodypart>(), 7);
  step(60);
  for (o_z01_bodypart* p : w().all<o_z01_bodypart>()) {
    EXPECT_EQ(p->speed(), 0) << p->kind_name();
    // The wall's far side is at 372. With 5 pixels of slack, no piece may have its left edge at
    // 377 or beyond.
    EXPECT_LT(p->bbox().left, 340 + 32 + 5) << "none passes through the wall";
  }
  step(120);
  EXPECT_FALSE(w().exists<o_z01_bodypart>()) << "gone after 180 frames";
}

TEST_F(Field, FreezeThenPoisonThenBackToNormalWhenTheFirstTimerRunsOut) {
  // Pinned, so that it doesn't walk off the areas laid under it.
  o_z01_idle* z = pinned_zombie(300, 300);
  const eng::Id freeze = w().create<o_FreezeMineRadius>(300, 300)->id();
  // Frame 1 of the count used below. The freeze timer is armed here, so it is due in frame 101.
  step();
  EXPECT_EQ(z->Frozen, 1);
  EXPECT_EQ(z->normal, 0);
  EXPECT_FALSE(w().get(freeze)) << "a freeze area lives through one zombie pass";
  step(10);
  auto* poison = w().create<o_PoisionMineRadius>(300, 300);
  step();
  EXPECT_EQ(z->poisioned, 1) << "a new status replaces the old while its own timer is idle";
  EXPECT_EQ(z->Frozen, 0);
  poison->destroy();
  // The freeze timer runs out 100 frames after it was armed.
  step(100 - 12);
  EXPECT_EQ(z->poisioned, 1);
  step();
  // The freeze timer clears whatever status is set when it runs out, here the poison that had
  // taken the freeze's place.
  EXPECT_EQ(z->normal, 1);
  EXPECT_EQ(z->poisioned, 0);
  // Poison again does nothing while the poison timer still runs.
  poison = w().create<o_PoisionMineRadius>(300, 300);
  step();
  // This is frame 102. The poison timer was armed in frame 12 and still runs, so the new area is
  // ignored, although the zombie is back to normal.
  EXPECT_EQ(z->normal, 1);
  step(10);
  w().create<o_PoisionMineRadius>(300, 300);
  step();
  // Frame 113, a little over 100 frames after the first poisoning.
  EXPECT_EQ(z->poisioned, 1) << "once the poison timer has run out, an area takes again";
}

TEST_F(Field, FireHitsTakeFiveAtMostOncePerTimerAndThreeKill) {
  o_z01_idle* z = pinned_zombie(300, 300);
  // Far more health than the hits below can take, so the zombie lives through all of them.
  z->zomb01health = 100;
  auto* bullet = w().create<o_FireTurrBullet>(300, 300);
  step();
  EXPECT_EQ(z->zomb01health, 95);
  EXPECT_EQ(z->on_Fire, 1);
  // The bullet stays on the zombie throughout, so the timer alone spaces the hits: they fall in
  // frames 1 and 21.
  step(19);
  EXPECT_EQ(z->zomb01health, 95) << "one turret hit per 20 frames";
  step();
  EXPECT_EQ(z->zomb01health, 90);
  bullet->destroy();
  // Lets the turret's timer run out, so the hit that follows starts from a clean state.
  step(30);
  auto* mine = w().create<o_FireMineRadius>(300, 300);
  bullet = w().create<o_FireTurrBullet>(300, 300);
  step();
  EXPECT_EQ(z->zomb01health, 85) << "mine and bullet in one frame: one hit";
  step(99);
  // The bullet alone would have hit again after 20 frames, so the mine's longer timer is the one
  // that counts for both.
  EXPECT_EQ(z->zomb01health, 85) << "no bullet hit while the mine's 100 frames run";
  step();
  EXPECT_EQ(z->zomb01health, 80);
  mine->destroy();
  bullet->destroy();

  o_z01_idle* fresh = pinned_zombie(800, 800);
  const eng::Id id = fresh->id();
  bullet = w().create<o_FireTurrBullet>(800, 800);
  // The hits fall in frames 1, 21 and 41, and three times 5 is 15, which uses up a fresh zombie's
  // health. The death itself follows in the next frame.
  step(1 + 20 + 20);
  EXPECT_LE(fresh->zomb01health, 0);
  step();
  EXPECT_NE(w().get_as<o_z01_die01>(id), nullptr) << "three fire hits kill a fresh zombie";
}

TEST_F(Field, AStickBombTakesItsFirstZombieAndKeepsIt) {
  o_z01_idle* first = pinned_zombie(300, 300);
  auto* bomb = w().create<StickBomb>(300, 300);
  ASSERT_TRUE(set_field_named(*bomb, "placed", 1)) << "a placed bomb, which stays when unselected";
  step();
  EXPECT_EQ(bomb->target, first->id());
  EXPECT_EQ(bomb->depth, -20);
  // A second zombie on the very same spot, which the bomb would be free to choose if it looked for
  // its target anew each frame.
  zombie(300, 300);
  step(3);
  EXPECT_EQ(bomb->target, first->id());
}

TEST_F(Field, ALastDeathWithTheDayEndCardUpSilencesTheAmbientSounds) {
  selected_soldier(1500, 1500);
  o_z01_idle* z = zombie(300, 300);
  o_zcontroller* c = w().first<o_zcontroller>();
  // An alarm at 1 goes off in the next frame, so the test needn't wait for a random period to
  // pass.
  c->alarm[0] = 1;
  step();
  EXPECT_NE(c->alarm[0], -1) << "an ambient sound re-arms the timer";
  // One zombie left, so the death below ends the day.
  days().fullz = 1;
  z->zomb01health = 0;
  step();
  ASSERT_TRUE(w().exists<o_dayendcont>()) << "the last kill shows the day-end card";
  // The timer is idle again although it was running before the last kill, so no further ambient
  // sound can come from it.
  EXPECT_EQ(c->alarm[0], -1);
  const auto& log = w().audio().log();
  // Counted over the whole log since the level began, so a second play in any frame would fail
  // here.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const eng::SoundEvent& e) { return e.name == "snd_zangry01"; }),
            1);
}

TEST_F(Field, AmbientSoundsPlayOneOfFiveAndRearmTheirTimer) {
  o_zcontroller* c = w().first<o_zcontroller>();
  c->alarm[0] = 1;
  int plays = 0;
  for (int i = 0; i < 2000; ++i) {
    const long mark = w().audio().calls();
    step();
    const int t = c->alarm[0];
    // Checked after every frame, the one in which a sound plays included: the timer is armed again
    // in the same frame and is never seen idle.
    EXPECT_TRUE(t >= 1 && t <= 180) << t;
    for (const eng::SoundEvent& e : w().audio().since(mark)) {
      if (e.op != "play") continue;
      EXPECT_EQ(e.name.substr(0, 8), "snd_zamb");
      ++plays;
    }
  }
  // Periods of 30 to 180 frames, 97.5 on average.
  EXPECT_GT(plays, 2000 / 180);
  // Whole-number division makes the bounds 11 and 67, so 12 to 66 plays pass. The average period
  // would give about 20.
  EXPECT_LT(plays, 2000 / 30 + 1);
}

TEST_F(Field, AZombieThatLeavesTheRoomGoesWithoutPayButCountsOffTheDay) {
  // Nobody to chase: it walks on.
  o_z01_idle* z = zombie(5, 500);
  // Thirty frames at speed 2 carry it up to 60 pixels to the left from x 5, well past the edge of
  // the room.
  z->set_speed(2);
  z->set_direction(180);
  days().fullz = 1;
  step(30);
  EXPECT_FALSE(w().exists<o_z01_idle>());
  // The only one left of the day is counted off by leaving, not by a kill, which is enough to
  // bring up the day-end card.
  EXPECT_EQ(days().fullz, 0);
  EXPECT_TRUE(w().exists<o_dayendcont>()) << "the day can still end";
}

}  // namespace
