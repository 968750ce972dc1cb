// A player's round through the game program itself, driven by a script: a
// first game, save-and-quit, CONTINUE on the main menu, and RESTART, which
// makes the next start a first game again.

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game_harness.h"

namespace {

using frontend_test::fs::path;
using nlohmann::json;

// Runs the program on `dir` from the splash with `script`; one dump a line.
std::vector<json> play(const path& dir, const std::string& script) {
  const path out = dir / "out.txt";
  const std::string cmd = std::string(COLONY_BINARY) + " --headless --seed 5 --data-dir " +
                          dir.string() + " > " + out.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "w");
  if (!p) return {};
  std::fputs(script.c_str(), p);
  EXPECT_EQ(pclose(p), 0);
  std::vector<json> dumps;
  std::ifstream f(out);
  for (std::string line; std::getline(f, line);) {
    if (!line.empty() && line[0] == '{') dumps.push_back(json::parse(line));
  }
  return dumps;
}

std::string tap(double x, double y) {
  std::ostringstream s;
  s << "down 0 " << x << " " << y << "\nstep 1\nup 0\nstep 1\n";
  return s.str();
}

int count_kind(const json& dump, const std::string& kind) {
  int n = 0;
  for (const json& i : dump["instances"]) n += i["kind"] == kind;
  return n;
}
double frame_of(const json& dump, const std::string& kind) {
  for (const json& i : dump["instances"]) {
    if (i["kind"] == kind) return i["frame"].get<double>();
  }
  return -1;
}

TEST(WholeGame, NewGameSaveAndQuitContinueThenRestartMakesAFirstGameAgain) {
  const path dir =
      frontend_test::fs::temp_directory_path() / ("colony-round-" + std::to_string(::getpid()));
  frontend_test::fs::remove_all(dir);
  frontend_test::fs::create_directories(dir);
  const std::string script = "step 151\n" + tap(392, 430) +  // the splash's continue
                             "step 2\n" + tap(470, 380) +    // NEW GAME
                             "step 2\n" + tap(392, 256) +    // the day card
                             "step 2\n" + tap(392, 436) +    // the tutorial's close
                             "step 5\nback down\nstep 1\nback up\nstep 1\n" +  // the pause menu
                             tap(392, 130) + tap(570, 350) +                   // save and quit, Yes
                             "step 22\ndump\n" +                               // on the main menu
                             tap(470, 458) + tap(615, 288) +                   // RESTART, Yes
                             "dump\n" + tap(470, 380) +                        // NEW GAME
                             "step 2\n" + tap(392, 256) + "step 2\ndump\nquit\n";
  const std::vector<json> dumps = play(dir, script);
  ASSERT_EQ(dumps.size(), 3u);

  EXPECT_EQ(dumps[0]["room"], "rm_mainmenu");
  EXPECT_EQ(frame_of(dumps[0], "o_menu_start"), 2) << "CONTINUE after the save";
  EXPECT_EQ(count_kind(dumps[0], "o_savefileexists"), 1);

  EXPECT_EQ(frame_of(dumps[1], "o_menu_start"), 0) << "NEW GAME after the restart";
  EXPECT_EQ(count_kind(dumps[1], "o_savefileexists"), 0);
  for (const char* f : {"BUG_GARBAGE_DUMP.ini", "playerjoystick.dat", "QXTutorial.ini"}) {
    EXPECT_FALSE(frontend_test::fs::exists(dir / f)) << f;
  }

  EXPECT_EQ(dumps[2]["room"], "rm_level01");
  EXPECT_EQ(count_kind(dumps[2], "o_tutorialController"), 1) << "a first game again";
  EXPECT_EQ(dumps[2]["ended"], nullptr);
  frontend_test::fs::remove_all(dir);
}

}  // namespace
