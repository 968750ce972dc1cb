// The day-completed rewards room: what entering it writes, the spinners and
// their STOP buttons, taking the reward and continuing without one.

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/day/green_glows.h"
#include "battle/day/rewards_room.h"
#include "day_flow_play.h"
#include "engine/files/ini.h"
#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"
#include "save/day_file.h"
#include "save/save_game.h"

namespace {

using namespace battle;
using namespace day_flow;
using level_test::Level;
namespace fs = std::filesystem;

// Day 1 of a new game over: its end-of-day save made, the rewards room next.
class Rewards : public ::testing::Test {
 protected:
  void SetUp() override { level.step(2); }
  // Brings the first day to its end without a fight. With the gate switches gone and fullz at 1, a
  // single call of scr_RewardPlayer must raise the day-end card, and only then is the game saved,
  // so the file holds a finished day. A failed ASSERT leaves this helper alone; the test that
  // called it runs on.
  void save_the_day_end() {
    // The fight phase's last kill: the day ends and its card comes up.
    w().each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
    level.days().fullz = 1;
    scr_RewardPlayer(w());
    ASSERT_TRUE(w().exists<o_dayendcont>());
    save::scr_save(w());
  }
  // goto_room is followed by one step before the room's name is checked, so whatever the room
  // writes on entry has been written by the time a test looks at the files.
  void enter() {
    w().goto_room(kRewardsRoom);
    level.step();
    ASSERT_EQ(w().room_name(), kRewardsRoom);
  }
  // Gives -1 for every result but kOk, a value no test expects, so a missing day file shows up as
  // a failed comparison with 1 or 2.
  double day_in_file() {
    double day = -1;
    return save::read_day_file(w(), day) == save::DayRead::kOk ? day : -1;
  }
  eng::World& w() { return level.w(); }
  o_rewardsframe* cash() { return w().first<o_rewardsframe>(); }
  o_giftsframe* gift() { return w().first<o_giftsframe>(); }
  o_TakeRewardButton* take() { return w().first<o_TakeRewardButton>(); }
  // Counts the log entries that match both name and operation. The bound is a frame number and is
  // inclusive, so an entry made in frame from itself counts; the default of 0 takes in the whole
  // log.
  int sounds(const std::string& name, const std::string& op, long from = 0) {
    int n = 0;
    for (const eng::SoundEvent& e : w().audio().log())
      n += e.name == name && e.op == op && e.frame >= from;
    return n;
  }

  Level level;
};

TEST_F(Rewards, EnteringMarksTheNewDayInTheSaveFileAndWritesTheNextDay) {
  save_the_day_end();
  const fs::path file = w().files().path(save::kSaveFile);
  // The key must be there before the room is entered, or its absence afterwards would prove
  // nothing.
  ASSERT_TRUE(eng::Ini::load(file).key_exists("INFODUMP", "65DUMPALL"));
  EXPECT_EQ(day_in_file(), 1);
  enter();
  // The file is loaded again because the check above read it as it was before the room wrote to
  // it. The default of -1 in the next read tells a missing mark from a written 1.
  const eng::Ini marked = eng::Ini::load(file);
  EXPECT_EQ(marked.read_real("10246", "244", -1), 1);
  EXPECT_FALSE(marked.key_exists("INFODUMP", "65DUMPALL"));
  EXPECT_FALSE(marked.key_exists("INFODUMP", "DUMPMEMORY897"));
  EXPECT_EQ(day_in_file(), 2);
}

// No day end is saved here. The room must still write day 2 to the day file, yet must not create a
// save file just to put its mark in it.
TEST_F(Rewards, WithoutASaveFileNoneIsMade) {
  enter();
  EXPECT_FALSE(w().files().exists(save::kSaveFile));
  EXPECT_EQ(day_in_file(), 2);
}

TEST_F(Rewards, StoppingInEitherOrderGivesTheCollectStateOnceAtTheSecondStop) {
  struct Order {
    const char* name;
    Spot first, second;
  };
  for (const Order& o :
       {Order{"cash first", kCashStop, kGiftStop}, Order{"gift first", kGiftStop, kCashStop}}) {
    SCOPED_TRACE(o.name);
    // Each order gets a level of its own, since a stopped spinner stays stopped and the glows of
    // the first pass would spoil the counts of the second. The fixture's level is not used.
    Level fresh;
    fresh.step(2);
    fresh.w().goto_room(kRewardsRoom);
    fresh.step(10);
    eng::World& rw = fresh.w();
    tap(fresh, o.first);
    EXPECT_EQ(rw.first<o_TakeRewardButton>()->image_index, 0);
    EXPECT_TRUE(rw.exists<o_daycomp_cont>());
    EXPECT_EQ(rw.count<o_greenlight01>(), 1) << "a glow at the stopped spinner";
    tap(fresh, o.second);
    EXPECT_EQ(rw.first<o_TakeRewardButton>()->image_index, 2);
    EXPECT_FALSE(rw.exists<o_daycomp_cont>());
    EXPECT_EQ(rw.count<o_greenLightEffect>(), 1);
    // Both STOP buttons are tapped again after the collect state is reached. The counts must stay
    // at one effect and two glows, which shows that neither stop is handled twice.
    tap(fresh, o.first);
    tap(fresh, o.second);
    EXPECT_EQ(rw.count<o_greenLightEffect>(), 1) << "pressing a stopped STOP does nothing";
    EXPECT_EQ(rw.count<o_greenlight01>(), 2);
  }
}

TEST_F(Rewards, ThePrizeIsWhatTheSpinnersShowWhenTheyStop) {
  enter();
  std::set<double> amounts;
  // The amounts go into a set, so 200 frames of rolling leave only the distinct values. The table
  // has 13 of them, and seeing more than 5 is enough to tell a rolling amount from a stuck one.
  for (int i = 0; i < 200; ++i) {
    level.step();
    amounts.insert(cash()->CashAmount);
    EXPECT_EQ(gift()->image_speed, 0.5);
  }
  std::set<double> table = {0};  // before the first roll
  for (int row = 0; row < kRewardCashRows; ++row) table.insert(reward_cash_for_row(row));
  for (double a : amounts) EXPECT_TRUE(table.count(a)) << a;
  EXPECT_GT(amounts.size(), 5u) << "the amount rolls";

  level.finger_down(kGiftStop.x, kGiftStop.y);
  // Read after the finger is down but before the step that handles it, because that step first
  // turns the drum by 0.5 and then stops it. From 4.5 the drum reaches 5.0 and shows 5; from 4.0
  // it reaches 4.5 and is cut to 4; from 12.5 it reaches 13 and wraps to 0.
  const double turning = gift()->image_index;
  level.step();
  level.finger_up();
  level.step();
  // The press comes after this frame's turn of half a frame.
  EXPECT_EQ(gift()->image_index, std::floor(std::fmod(turning + 0.5, 13)))
      << "the frame shown, cut to a whole one";
  tap(level, kCashStop);
  // Both values are noted once the two spinners have stopped. They must survive 30 more frames
  // here and then arrive unchanged in the day system as rew and gift.
  const double shown = cash()->CashAmount, frame = gift()->image_index;
  level.step(30);
  EXPECT_EQ(cash()->CashAmount, shown);
  EXPECT_EQ(gift()->image_index, frame);

  tap(level, kTake);
  ASSERT_TRUE(level.step_until([&] { return w().room_name() == "rm_level01"; }, 20));
  const o_daysystem& days = level.days();
  EXPECT_EQ(days.rew, shown);
  EXPECT_EQ(days.gift, frame);
  EXPECT_EQ(days.rewtaken, 1);
  EXPECT_EQ(days.gifttaken, 1);
  EXPECT_EQ(days.saveloaded, 0);
  EXPECT_EQ(days.autoplayerselect, 0);
  EXPECT_EQ(days.alarm[0], 30) << "the day cycle grants it 30 frames into the level";
}

TEST_F(Rewards, TheSpinningSoundRestartsEveryTenFramesUntilBothStop) {
  enter();
  level.step(41);
  EXPECT_EQ(sounds("snd_rewardmix", "play"), 4);
  tap(level, kCashStop);
  // Taken after the tap, so plays from before the first stop drop out of the next count. Forty
  // frames at one restart in ten give the four plays expected.
  const long first_stop = w().frame();
  level.step(40);
  EXPECT_EQ(sounds("snd_rewardmix", "play", first_stop), 4) << "one spinner still turns";
  tap(level, kGiftStop);
  EXPECT_EQ(sounds("snd_rewardmix", "stop"), 1) << "the second stop silences it";
  const long both = w().frame();
  level.step(40);
  EXPECT_LE(sounds("snd_rewardmix", "play", both), 1) << "at most the restart already armed";
  // A second window of 40 frames, opened after any restart that was already armed has had time to
  // sound. It must be silent, which proves that the restart does not arm itself again.
  const long later = w().frame();
  level.step(40);
  EXPECT_EQ(sounds("snd_rewardmix", "play", later), 0);
}

TEST_F(Rewards, ContinueWhileASpinnerTurnsLeavesWithoutAReward) {
  save_the_day_end();
  enter();
  tap(level, kContinue);
  ASSERT_TRUE(level.step_until([&] { return w().room_name() == "rm_level01"; }, 20));
  EXPECT_EQ(level.days().rewtaken, 0);
  EXPECT_EQ(level.days().gifttaken, 0);
  // An alarm of -1 is not running, so no grant is on its way; after a taken reward the same alarm
  // reads 30.
  EXPECT_EQ(level.days().alarm[0], -1);
  level.step();
  EXPECT_EQ(level.days().day, 2) << "the level loads the next day";
  EXPECT_TRUE(w().exists<o_dayframe>());
}

TEST_F(Rewards, ASecondReleaseOnTheTakeButtonChangesNothing) {
  enter();
  tap(level, kCashStop);
  tap(level, kGiftStop);
  const double shown = cash()->CashAmount;
  tap(level, kTake);
  // The frame of the first release is the base for the arrival time. If the second release started
  // the wait afresh, the level would come up later than 11 frames after this one.
  const long released = w().frame();
  tap(level, kTake);
  ASSERT_TRUE(level.step_until([&] { return w().room_name() == "rm_level01"; }, 20));
  EXPECT_EQ(w().frame(), released + 11) << "1 frame to record, 10 to leave";
  EXPECT_EQ(level.days().rew, shown);
  EXPECT_EQ(level.days().alarm[0], 30);
}

TEST(RewardTables, CashChancesAndGiftCaptions) {
  std::map<double, int> chances;
  for (int row = 0; row < kRewardCashRows; ++row) ++chances[reward_cash_for_row(row)];
  // The counts add up to 37 rows, so with every row equally likely 50 would come up 9 times in 37
  // and 1000 once. Changing a row of the table means changing the count here.
  const std::map<double, int> expected = {{50, 9},  {70, 3},  {80, 5},  {100, 3}, {200, 5},
                                          {300, 3}, {400, 2}, {500, 2}, {600, 1}, {700, 1},
                                          {800, 1}, {900, 1}, {1000, 1}};
  EXPECT_EQ(chances, expected);
  // Each gift's caption tells the amount the day cycle grants.
  for (size_t g = 0; g < kGiftCounts.size(); ++g) {
    // stod reads the number at the start of the caption and ignores the words after it. A caption
    // that does not begin with a number makes it throw, which fails the test too.
    EXPECT_EQ(std::stod(gift_caption(static_cast<int>(g))), kGiftCounts[g].amount) << g;
  }
}

// The gift's caption, drawn under the drum, crosses none of the drum's
// painted lines (rows of one bright colour right across it).
TEST_F(Rewards, TheGiftCaptionClearsTheLinesOfItsDrum) {
  save_the_day_end();
  enter();
  level.step();
  const o_giftsframe* drum = gift();
  ASSERT_NE(drum, nullptr);
  const eng::DrawnText* caption = nullptr;
  for (const eng::DrawnText& t : w().drawn_texts()) {
    // The caption is found by its place, not its words: within a pixel of the drum's x and less
    // than 85 pixels below its y. Moving the caption out of that band fails the ASSERT below.
    if (std::abs(t.x - drum->x) < 1 && t.y > drum->y && t.y < drum->y + 85) caption = &t;
  }
  ASSERT_NE(caption, nullptr);
  const double half = eng::text_height(eng::Fonts::require("font_ammo"), caption->text) / 2;
  const eng::SpriteDef& art = eng::Sprites::get(drum->sprite_index());
  eng::BitmapCanvas canvas(art.width, art.height, 1);
  art.paint(canvas, 0);
  for (int row = 0; row < art.height; ++row) {
    // The row's colour is sampled a quarter of the way in, and the row counts as a line only if
    // the middle half of it has exactly that colour. For art 100 pixels wide that is columns 25 to
    // 74. Red and green must add up to more than 300, which passes over dark rows of a single
    // colour.
    const eng::Pixel first = canvas.bitmap().at(art.width / 4, row);
    bool line = eng::pixel_r(first) + eng::pixel_g(first) > 300;
    for (int col = art.width / 4; line && col < art.width * 3 / 4; ++col) {
      line = canvas.bitmap().at(col, row) == first;
    }
    if (!line) continue;
    // Turns a row of the art into the room's y at the middle of that pixel row. With the drum at y
    // 200 and an origin of 50, row 60 lies at 210.5. The caption covers half its height to either
    // side of its own y.
    const double y = drum->y - art.yorig + row + 0.5;
    EXPECT_FALSE(y > caption->y - half && y < caption->y + half) << "a line at row " << row;
  }
}

}  // namespace
