// Days that follow one another through the files: the day's end saved, the
// rewards room's mark and next day, and the level entered again on that day
// with its card and its start-of-day save; a game continued in the middle of
// a day's preparation comes back on that day without a new card.

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/squad/select_ring.h"
#include "colony.h"
#include "engine/files/crypto_map.h"

namespace {

using namespace battle;
using namespace save_test;

double day_in_file(const Folder& folder) {
  eng::ValueMap map;
  EXPECT_EQ(eng::load_map(folder.day_file(), map), eng::MapLoad::kOk);
  return map.number("day", -1);
}

// Plays day 1 of a new game to its last kill, in the fight phase (the gate
// question's YES takes the switch away).
void play_first_day(eng::World& w) {
  while (w.first<o_daysystem>()->zcreated == 0) w.run_frame();
  w.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  for (int i = 0; i < 3000 && !w.exists<o_dayendcont>(); ++i) {
    if (w.first<o_daysystem>()->zcreate == 0) {
      w.each<o_z01_idle>([](o_z01_idle& z) { z.zomb01health = 0; });
    }
    w.run_frame();
  }
}

TEST(ContinuedGame, TheNextDayOpensWithItsCardAndItsStartOfDaySave) {
  Folder folder;
  {
    auto w = enter_level(folder.dir());
    w->run_frame();
    play_first_day(*w);
    ASSERT_TRUE(w->exists<o_dayendcont>());
    // The day-end card's tap saves; the rewards room then marks the new day
    // and writes the next day's number.
    save::scr_save(*w);
    EXPECT_EQ(day_in_file(folder), 1);
    save::start_next_day(*w, w->first<o_daysystem>()->day + 1);
  }
  EXPECT_EQ(day_in_file(folder), 2);
  const std::string marked = *bytes_of(folder.save_file());
  EXPECT_NE(marked.find("[10246]\n244=1\n"), std::string::npos);
  EXPECT_EQ(marked.find("65DUMPALL"), std::string::npos);

  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  EXPECT_EQ(w->first<o_daysystem>()->day, 2);
  EXPECT_EQ(w->first<o_daysystem>()->zombspawn, 20);
  EXPECT_TRUE(w->exists<o_dayframe>());
  EXPECT_TRUE(w->exists<object_maingateswitch>());
  EXPECT_FALSE(w->exists<o_dayendcont>());
  EXPECT_EQ(w->count<object_sol_idle>(), 2);
  EXPECT_EQ(w->count<o_man_idle>(), 4);
  // The card's save holds the gate switch it just made, in its card-up frame.
  const std::string saved = *bytes_of(folder.save_file());
  EXPECT_NE(saved.find("[DUMP77738]\nDUMP002455425=0\n"), std::string::npos);
  EXPECT_EQ(day_in_file(folder), 2);
  w->run_frame();
  EXPECT_EQ(w->first<o_daysystem>()->fullz, 20);
}

TEST(ContinuedGame, SavedInThePreparationPhaseItComesBackOnThatDay) {
  Folder folder;
  {
    auto w = enter_level(folder.dir());
    w->run_frame();
    w->first<o_daysystem>()->day = 12;
    save::scr_save(*w);  // as save-and-quit would
  }
  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  EXPECT_EQ(w->first<o_daysystem>()->day, 12);
  EXPECT_EQ(w->first<o_daysystem>()->zombspawn, 140);
  EXPECT_EQ(w->count<object_maingateswitch>(), 1);
  EXPECT_FALSE(w->exists<o_dayframe>()) << "the switch is there, so no new day card";
  EXPECT_EQ(w->count<object_selectring>(), 1);
  w->run_frame();
  EXPECT_EQ(w->first<object_maingateswitch>()->image_index, 1) << "ready without a card";
}

TEST(ContinuedGame, SavedWithTheDayEndCardUpItComesBackWithIt) {
  Folder folder;
  {
    auto w = enter_level(folder.dir());
    w->run_frame();
    play_first_day(*w);
    save::scr_save(*w);  // save-and-quit after the day's last kill
  }
  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  EXPECT_EQ(w->first<o_daysystem>()->day, 1);
  EXPECT_EQ(battle::globals(*w).newday, 0);
  EXPECT_EQ(w->count<o_dayendcont>(), 1);
  EXPECT_FALSE(w->exists<o_dayframe>());
}

}  // namespace
