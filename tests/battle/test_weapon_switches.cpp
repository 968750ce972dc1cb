// The switch column: healing from a health pack, the sidearm switches, the
// main weapon's cycle by a press and through the joystick path, and the
// status panel with the rounds left.

#include <string>

#include "battle/hud/hud_state.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "combat_fixture.h"

namespace {

using namespace battle;
using combat_test::Combat;

// Where the switches stand on the view.
constexpr double kSwitchX = 745;
// The four switches share kSwitchX and stand 70 pixels apart, from 40 down to 250.
constexpr double kHealY = 40, kKnifeY = 110, kHandgunY = 180, kWeaponY = 250;

// Counts the plays of one sound in the audio log. Callers take audio().calls() as the mark before
// they act and pass it as from, so earlier plays of the same sound are left out.
int plays(eng::World& w, std::string_view sound, long from) {
  int n = 0;
  for (const eng::SoundEvent& e : w.audio().since(from)) n += e.name == sound && e.op == "play";
  return n;
}

// The text drawn last frame at exactly this point of the view, if any.
std::string text_at(eng::World& w, double x, double y) {
  // Stays empty when nothing was drawn there, which is how the callers check that a number is
  // hidden. If several texts share the point, the last one drawn wins.
  std::string found;
  for (const eng::DrawnText& t : w.drawn_texts()) {
    if (t.x == x && t.y == y) found = t.text;
  }
  return found;
}

// The soldier's life and packs before the press, then the values both must have one frame later.
struct HealRow {
  double life, packs;
  double life_after, packs_after;
};

class Heal : public Combat, public ::testing::WithParamInterface<HealRow> {};

TEST_P(Heal, AHealNeedsAPackAndALifeBetweenNothingAndFull) {
  const HealRow& row = GetParam();
  object_sol_idle* s = selected();
  s->life = row.life;
  s->healthitem = row.packs;
  down(0, kSwitchX, kHealY);
  step();
  EXPECT_EQ(s->life, row.life_after);
  EXPECT_EQ(s->healthitem, row.packs_after);
  // The heal effect must appear exactly when life changed, so a refused press shows nothing.
  EXPECT_EQ(w().exists<o_healupblue>(), row.life_after != row.life);
  EXPECT_EQ(frame_of("o_healswitch"), 1) << "lit while held";
  up(0);
  step();
  EXPECT_EQ(frame_of("o_healswitch"), 0);
}

// Any life above 0 and below 100 is filled to 100 for one whole pack, even from 99.5. At 100 the
// pack is kept, at 0 he isn't brought back, and without a pack nothing changes.
INSTANTIATE_TEST_SUITE_P(Rules, Heal,
                         ::testing::Values(HealRow{40, 2, 100, 1}, HealRow{99.5, 1, 100, 0},
                                           HealRow{100, 1, 100, 1}, HealRow{0, 1, 0, 1},
                                           HealRow{40, 0, 40, 0}));

TEST_F(Combat, AHealIsRefusedWhileAnotherFingerAims) {
  object_sol_idle* s = selected();
  s->life = 40;
  down(1, hud_test::kGroundX, hud_test::kGroundY);  // the second finger on open ground
  step(2);
  // The heal is only refused because of this target, so it has to be up before the press.
  ASSERT_TRUE(w().exists<object_pointtarget>());
  down(0, kSwitchX, kHealY);
  step();
  EXPECT_EQ(s->life, 40);
  // The test never sets healthitem, so this 1 is the pack he started with, still unspent.
  EXPECT_EQ(s->healthitem, 1);
}

TEST_F(Combat, TheHealUpGrowsForSixFramesThenShrinksAndRidesOnTheSoldier) {
  object_sol_idle* s = selected();
  s->life = 40;
  level.tap(kSwitchX, kHealY);
  o_healupblue* h = w().first<o_healupblue>();
  ASSERT_NE(h, nullptr);
  // It came with the tap's first frame; the tap took two.
  for (int frame = 3; frame <= 6; ++frame) {
    step();
    // size tells the phase: 0 while the effect grows, 1 once it shrinks. The switch comes in frame
    // 6, where the scale reaches 4 and loses its first tenth.
    EXPECT_EQ(h->size, frame == 6 ? 1 : 0) << frame;
  }
  EXPECT_DOUBLE_EQ(h->image_xscale, 3.9) << "grown to 4 and the first shrink in the sixth frame";
  EXPECT_EQ(h->x, s->x);
  EXPECT_EQ(h->image_angle, s->image_angle) << "on him it shows his facing";
  // At a tenth a frame, the 3.9 left would be gone in 39 frames, so 60 leave room to spare.
  step(60);
  EXPECT_FALSE(w().exists<o_healupblue>());
}

TEST_F(Combat, TheWeaponSwitchCyclesTheMainWeaponFromNoneToTheMachineGun) {
  object_sol_idle* s = selected();
  // Each row is what one more tap must give. The soldier starts with the machine gun, so the first
  // tap gives the shotgun, and the fourth shows the cycle starting over. The switch's frame
  // numbers the weapon: 0 machine gun, 1 shotgun, 2 sniper rifle.
  const struct {
    const char* given;
    double frame;
  } cycle[] = {{"shotgun", 1}, {"sniper rifle", 2}, {"machine gun", 0}, {"shotgun", 1}};
  for (const auto& c : cycle) {
    level.tap(kSwitchX, kWeaponY);
    EXPECT_EQ(frame_of("object_weap_switch"), c.frame);
    EXPECT_EQ(s->shotgunselect, std::string(c.given) == "shotgun" ? 1 : 0);
    EXPECT_EQ(s->sniperselect, std::string(c.given) == "sniper rifle" ? 1 : 0);
    EXPECT_EQ(s->machgunselect, std::string(c.given) == "machine gun" ? 1 : 0);
  }
  level.tap(kSwitchX, kKnifeY);
  EXPECT_EQ(frame_of("object_weap_switch"), 3) << "no main weapon while the knife is in hand";
  // From frame 3, no main weapon, a tap goes to the machine gun and not on to the shotgun, and it
  // puts the knife away.
  level.tap(kSwitchX, kWeaponY);
  EXPECT_EQ(frame_of("object_weap_switch"), 0);
  EXPECT_EQ(s->machgunselect, 1);
  EXPECT_EQ(s->knifeselect, 0);
}

TEST_F(Combat, TheKnifeSwitchActsOnlyFromFrame0AndTheHandgunSwitchEveryTime) {
  object_sol_idle* s = selected();
  long from = w().audio().calls();
  level.tap(kSwitchX, kKnifeY);
  EXPECT_EQ(s->knifeselect, 1);
  EXPECT_EQ(plays(w(), "snd_knife_out", from), 1);
  from = w().audio().calls();
  level.tap(kSwitchX, kKnifeY);
  EXPECT_EQ(plays(w(), "snd_knife_out", from), 0) << "already lit";

  level.tap(kSwitchX, kHandgunY);
  EXPECT_EQ(s->handgunselect, 1);
  EXPECT_EQ(s->knifeselect, 0);
  // Taking the handgun puts the knife switch back to frame 0, the only frame from which it acts.
  EXPECT_EQ(frame_of("object_knife_switch"), 0);
  from = w().audio().calls();
  level.tap(kSwitchX, kHandgunY);
  EXPECT_EQ(plays(w(), "snd_metalsnds", from), 1) << "the handgun switch sounds again";
  EXPECT_EQ(s->handgunselect, 1);
}

TEST_F(Combat, ASecondFingerChoosesOnTheSwitchesOnlyWhileTheFirstHoldsAJoystick) {
  object_sol_idle* s = selected();
  // Finger 1 alone, with finger 0 up: even three frames on the switch choose nothing.
  down(1, kSwitchX, kKnifeY);
  step(3);
  EXPECT_EQ(s->knifeselect, 0) << "no joystick held";
  up(1);
  step(2);

  down(0, hud_test::kMoveX, hud_test::kMoveY);
  step(2);
  down(1, kSwitchX, kKnifeY);
  step(2);
  EXPECT_EQ(s->knifeselect, 1);
  EXPECT_EQ(frame_of("object_weap_switch"), 3);
  EXPECT_EQ(frame_of("object_knife_switch"), 1);
  up(1);
  step(2);

  // Onto the weapon switch from the sniper rifle: no main weapon for a
  // frame, then the machine gun while the finger stays.
  hold(*s, "sniper rifle");
  // One frame for the switch to show the weapon just put in his hands; the steps from 2 to 3 to 0
  // are counted from here.
  step();
  ASSERT_EQ(frame_of("object_weap_switch"), 2);
  down(1, kSwitchX, kWeaponY);
  step();
  EXPECT_EQ(frame_of("object_weap_switch"), 3);
  step();
  EXPECT_EQ(frame_of("object_weap_switch"), 0);
  EXPECT_EQ(s->machgunselect, 1);
  step(5);
  EXPECT_EQ(frame_of("object_weap_switch"), 0) << "once per touch";
}

// The press event and the joystick path never both count one tap.
TEST_F(Combat, OneTapOnTheWeaponSwitchMovesItOnOneWeaponWhateverTheOtherFingerHolds) {
  object_sol_idle* s = selected();
  // What the other finger holds during the tap. A negative x means that it stays off the screen.
  const struct {
    const char* held;
    double x, y;
  } seconds[] = {{"nothing", -1, -1},
                 {"MOVE", hud_test::kMoveX, hud_test::kMoveY},
                 {"AIM", hud_test::kAimX, hud_test::kAimY}};
  for (const auto& second : seconds) {
    // One frame is a quick tap and twelve a long hold. With three rows that makes six runs, and in
    // each the switch may move on just once.
    for (const int frames_held : {1, 12}) {
      SCOPED_TRACE(std::string(second.held) + ", held " + std::to_string(frames_held));
      // Every run starts again from the machine gun, so the expected result is always the shotgun,
      // frame 1. A tap counted twice would end on 2.
      hold(*s, "machine gun");
      step();
      ASSERT_EQ(frame_of("object_weap_switch"), 0);
      if (second.x >= 0) {
        down(1, second.x, second.y);
        step(3);
      }
      down(0, kSwitchX, kWeaponY);
      step(frames_held);
      up(0);
      // Four more frames after the lift give a late second count time to show.
      step(4);
      EXPECT_EQ(frame_of("object_weap_switch"), 1);
      EXPECT_EQ(s->shotgunselect, 1);
      up(1);
      step(3);
    }
  }
}

TEST_F(Combat, TheStatusPanelShowsCashZombiesLeftAndDayAndTheRoundsOfTheShownWeapon) {
  object_sol_idle* s = selected();
  // Four different numbers, so a count drawn in another one's place is noticed.
  s->cash = 321, s->machineammo = 150, s->handgunammo = 7, s->healthitem = 2;
  step();
  EXPECT_EQ(text_at(w(), 35, 4), "321");
  EXPECT_EQ(text_at(w(), 35, 18), std::to_string(static_cast<int>(level.days().fullz)));
  EXPECT_EQ(text_at(w(), 35, 31), "1");
  // The counts are drawn at x 770, 25 to the right of the switches, and a little above the switch
  // they belong to: 220 for the weapon at 250, 150 for the handgun at 180, 12 for the heal at 40.
  EXPECT_EQ(text_at(w(), 770, 220), "150");
  EXPECT_EQ(text_at(w(), 770, 150), "7");
  EXPECT_EQ(text_at(w(), 770, 12), "2");
  level.tap(kSwitchX, kKnifeY);
  EXPECT_EQ(text_at(w(), 770, 220), "") << "no main weapon shown";

  level.tap(hud_test::kInvX, hud_test::kInvY);
  step(2);
  ASSERT_EQ(hud::inv_clicked(w()), 1);
  EXPECT_EQ(text_at(w(), 770, 150), "") << "the rounds hide with the fire pad";
  // The cash stays, so opening the inventory hides the rounds and not the whole panel.
  EXPECT_EQ(text_at(w(), 35, 4), "321");
}

}  // namespace
