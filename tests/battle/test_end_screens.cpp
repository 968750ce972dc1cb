// How a game ends and starts: victory on day 100, defeat in a fight, both back
// to the main menu without touching the files; the main menu's start; the
// first-play tutorial and its marker file.

#include <sstream>

#include "battle/day/gate_switch.h"
#include "battle/day/rewards_room.h"
#include "battle/day/tutorial.h"
#include "battle/day/victory_defeat.h"
#include "battle/horde/citizen.h"
#include "battle/squad/soldier.h"
#include "day_flow_play.h"
#include "engine/files/ini.h"
#include "engine/runner/scenario.h"
#include "frontend/menu/main_menu.h"
#include "save/save_game.h"

namespace {

using namespace battle;
using namespace day_flow;
using level_test::Level;
namespace fs = std::filesystem;

// Reads in binary mode, so that comparing two results compares the files byte for byte. A file
// that cannot be opened gives nullopt; an empty one gives an empty string, so the two cases stay
// apart.
std::optional<std::string> bytes_of(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Two absent files compare equal as optionals, so a comparison says something about the contents
// only where the files are known to exist.
struct SavedFiles {
  std::optional<std::string> save, day;
};
SavedFiles files_of(eng::World& w) {
  return {bytes_of(w.files().path(save::kSaveFile)), bytes_of(w.files().path(save::kDayFile))};
}

// Day cycles that live in the world, active or not.
int day_cycles(eng::World& w) {
  // Walks every instance instead of asking w.exists, because lookups pass over deactivated
  // instances and a left-over day cycle would go unseen. Each match adds 1, the bool taken as a
  // number.
  int n = 0;
  for (const eng::Instance* in : w.instances()) n += in->is<o_daysystem>();
  return n;
}

TEST(Victory, Day100sLastKillShowsTheVictoryScreenAndItsButtonLeadsToTheMenu) {
  Level level(false);
  eng::World& w = level.w();
  start_from_main_menu(level);
  tap(level, kCard);
  open_gates(level);
  // Set before the save; the changes to the day further down come after it and are not in the
  // files.
  level.days().day = 100;
  save::scr_save(w);
  // Taken between the save and the end of the game: a write made by the victory or on the way to
  // the menu would show as a difference below.
  const SavedFiles before = files_of(w);
  ASSERT_TRUE(before.save && before.day);

  level.days().zcreate = 0;  // the last zombie of the day is this one
  level.days().fullz = 1;
  // With no health from the start it dies without a shot, and the 60 steps leave time for the
  // death and the screen after it.
  w.create<o_z01_idle>(2000, 400)->zomb01health = 0;
  level.step(60);
  EXPECT_TRUE(w.exists<o_winbkg>());
  EXPECT_TRUE(drawn(w, "VICTORY"));
  EXPECT_EQ(w.room_name(), "rm_level01") << "no rewards room after day 100";

  tap(level, kVictoryButton);
  level.step();
  EXPECT_EQ(w.room_name(), "rm_mainmenu");
  EXPECT_EQ(day_cycles(w), 0) << "also the one the victory left deactivated";
  const SavedFiles after = files_of(w);
  EXPECT_EQ(after.save, before.save);
  EXPECT_EQ(after.day, before.day);

  // The next game has one day cycle, also once the pause menu's close has
  // reactivated the level.
  tap(level, kStart);
  level.step(2);
  ASSERT_EQ(w.room_name(), "rm_level01");
  // A day cycle left over from the won game would be woken here beside the new one, and the count
  // would be 2 instead of 1.
  w.deactivate_all();
  w.activate_all();
  level.step();
  EXPECT_EQ(day_cycles(w), 1);
}

TEST(Defeat, LosingEveryoneInTheFightLeadsToGameOverAndBackToTheMenu) {
  Level level;
  eng::World& w = level.w();
  level.step();
  tap(level, kCard);
  save::scr_save(w);
  const SavedFiles before = files_of(w);
  open_gates(level);
  // Soldiers and citizens both go, so nobody is left on the player's side. They are destroyed
  // directly, which keeps the defeat independent of how zombies fight.
  w.each<object_sol_idle>([](object_sol_idle& s) { s.destroy(); });
  w.each<o_man_idle>([](o_man_idle& m) { m.destroy(); });
  level.step(2);
  ASSERT_EQ(w.room_name(), "rm_GameOver");
  EXPECT_TRUE(drawn(w, "GAME OVER"));
  bool music = false;
  // The log covers the run so far, so this finds the music by name after the fact; is_playing at
  // the menu asks about the present moment.
  for (const eng::SoundEvent& e : w.audio().log()) music |= e.name == "snd_menumusic";
  EXPECT_TRUE(music) << "the lose frame's music, not cut by the button's stop";

  tap(level, kGameOverButton);
  level.step();
  EXPECT_EQ(w.room_name(), "rm_mainmenu");
  EXPECT_TRUE(w.audio().is_playing("snd_menumusic"));
  EXPECT_EQ(day_cycles(w), 0);
  const SavedFiles after = files_of(w);
  EXPECT_EQ(after.save, before.save);
  EXPECT_EQ(after.day, before.day);
}

TEST(MainMenu, TheGameStartsAtTheSplashAndStartContinuesASavedGame) {
  Level level(false);
  {
    // A separate run through the scenario runner, on the same directory. The script names no room,
    // so the dump after two steps shows where the game itself begins.
    eng::RunnerOptions o;
    o.data_dir = level.dir().string();
    std::istringstream in("step 2\ndump\n");
    std::ostringstream out, err;
    ASSERT_EQ(eng::run_scenario(o, game::make_world, in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"room\":\"rm_splash\""), std::string::npos)
        << out.str().substr(0, 80);
  }
  eng::World& w = level.w();
  start_from_main_menu(level);
  tap(level, kCard);
  save::scr_save(w);

  // Reopening replaces the world, so from here on it is fetched through level.w() and the
  // reference w above is not used again.
  level.reopen(false);
  level.w().start(eng::Rooms::find("rm_mainmenu"));
  level.step(2);
  ASSERT_EQ(level.w().first<frontend::o_menu_start>()->image_index, 2) << "the CONTINUE face";
  tap(level, kStart);
  level.step();
  EXPECT_EQ(level.w().room_name(), "rm_level01");
  // The CONTINUE face alone would not prove that the save was read; this flag does.
  EXPECT_EQ(level.days().saveloaded, 1);
}

TEST(Tutorial, ShowsOnAFirstGameAndNotAfterItsCloseButtonWroteTheMarker) {
  Level level(true, 1, /*first_play=*/true);
  eng::World& w = level.w();
  level.step();
  ASSERT_TRUE(w.exists<o_tutorialController>());
  EXPECT_FALSE(w.exists<o_close_tutorial>()) << "hidden while the day card is up";
  // Checked as drawn text too, since the controller already exists behind the day card.
  EXPECT_FALSE(drawn(w, std::string(tutorial_text())));

  tap(level, kCard);
  ASSERT_TRUE(w.exists<o_close_tutorial>());
  EXPECT_TRUE(drawn(w, std::string(tutorial_text())));
  EXPECT_EQ(level.globals().ply_move_speed, 0) << "walking freezes under the tutorial";
  tap(level, kOpenGates);
  EXPECT_FALSE(w.exists<object_gateask>()) << "the gate cannot open while it is up";

  tap(level, kCloseTutorial);
  EXPECT_FALSE(w.exists<o_tutorialController>());
  EXPECT_FALSE(w.exists<o_close_tutorial>());
  EXPECT_EQ(level.globals().ply_move_speed, 6);
  // Loaded from disk, not from the game's memory. The fallback for a missing key is 0, so the 1
  // expected below can only come from the file.
  const eng::Ini marker = eng::Ini::load(w.files().path(kTutorialMarkerFile));
  ASSERT_TRUE(marker.existed());
  EXPECT_EQ(marker.read_real("Tutclose", "Answer", 0), 1);
  tap(level, kOpenGates);
  EXPECT_TRUE(w.exists<object_gateask>());

  level.reopen();
  EXPECT_FALSE(level.w().exists<o_tutorialController>()) << "a later game shows none";
}

TEST(Tutorial, AMarkerInAnyFormKeepsItAway) {
  Level level(false, 1, /*first_play=*/true);
  // The level is first opened with false, so that the marker lies in the directory before reopen
  // starts the level. Its text has no section and no key: the file's presence alone decides.
  std::ofstream(level.dir() / kTutorialMarkerFile) << "not an ini file";
  level.reopen();
  EXPECT_FALSE(level.w().exists<o_tutorialController>());
}

}  // namespace
