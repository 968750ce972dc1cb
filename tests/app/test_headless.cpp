// The scenario runner, driven from outside as a program would drive it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game/game.h"
#include "engine/runner/scenario.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What one run left behind, whether played in this process or by the real program. A code of -1
// means the program could not be started or did not exit normally.
struct ScriptRun {
  int code;
  std::string out, err;
};

// Plays a script inside the test process, with string streams in place of the standard ones. The
// seed is fixed, so two calls with the same script and the same starting data can be compared. The
// data folder is the caller's and is not emptied between calls.
ScriptRun run_script(const std::string& script, const fs::path& data_dir) {
  eng::RunnerOptions o;
  o.seed = 7;
  o.data_dir = data_dir.string();
  o.room = "rm_level01";  // the game itself starts at the main menu
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = eng::run_scenario(o, game::make_world, in, out, err);
  return {code, out.str(), err.str()};
}

// Reads output that holds one JSON value per line, skipping empty lines. The parser throws on
// anything else, so a stray line of plain text fails the test.
std::vector<json> lines_json(const std::string& out) {
  std::vector<json> v;
  std::istringstream s(out);
  for (std::string line; std::getline(s, line);) {
    if (!line.empty()) v.push_back(json::parse(line));
  }
  return v;
}

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of different tests apart. The seed can repeat from run to
    // run, so leftovers under the same name are removed before the folder is made.
    dir = fs::temp_directory_path() /
          ("colony-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(HeadlessTest, DumpReportsTheLevelRoomAndCreatedInstances) {
  const ScriptRun r = run_script(
      "# a comment line\n"
      "step 2\n"
      "create o_zspawn01 123 456   # trailing comment\n"
      "step 1\n"
      "dump\n",
      dir);
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = lines_json(r.out);
  // Only create and dump print here, one line each: first the new id, then the world.
  ASSERT_EQ(lines.size(), 2u);
  const long id = lines[0].at("id");
  const json& d = lines[1];
  // The two step commands add up, 2 + 1 = 3, and create takes no frame of its own.
  EXPECT_EQ(d["frame"], 3);
  EXPECT_EQ(d["room"], "rm_level01");
  EXPECT_TRUE(d["ended"].is_null());
  bool found = false;
  for (const json& in : d["instances"]) {
    if (in["id"] == id) {
      found = true;
      EXPECT_EQ(in["kind"], "o_zspawn01");
      EXPECT_EQ(in["x"], 123);
      EXPECT_EQ(in["timers"].size(), 12u);
      EXPECT_EQ(in["bbox"].size(), 4u);
    }
  }
  // Without this check a missing instance would pass, because the expectations inside the loop
  // would never run.
  EXPECT_TRUE(found);
  for (const char* key : {"view", "globals", "sounds", "texts", "messages", "urls", "http"}) {
    EXPECT_TRUE(d.contains(key)) << key;
  }
}

TEST_F(HeadlessTest, SetWritesFieldsAndGlobals) {
  // Runs are deterministic, so the id a create prints is the same next time.
  const ScriptRun first = run_script("create o_zspawn01 10 10\n", dir);
  ASSERT_EQ(first.code, 0) << first.err;
  const std::string id = std::to_string(lines_json(first.out).at(0).at("id").get<long>());
  // The same create line comes first again, so the id learned from the first run names the
  // instance in this one.
  const ScriptRun r = run_script(
      "create o_zspawn01 10 10\n"
      "set " +
          id +
          " x 55\n"
          "set " +
          id +
          " timer3 9\n"
          "set global newday 1\n"
          "dump\n",
      dir);
  ASSERT_EQ(r.code, 0) << r.err;
  // Entry 0 is the id printed by create. The set commands print nothing, so the dump is entry 1.
  const json d = lines_json(r.out).at(1);
  EXPECT_EQ(d["globals"]["newday"], 1);
  for (const json& in : d["instances"]) {
    if (std::to_string(in["id"].get<long>()) != id) continue;
    EXPECT_EQ(in["x"], 55);
    // timer3 is index 3, counted from 0. No step comes between the set and the dump, so no frame
    // has run that could change the value.
    EXPECT_EQ(in["timers"][3], 9);
  }
}

TEST_F(HeadlessTest, BadLinesAreReportedWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"step 1\nfly 3\n", "line 2: unknown command fly"},
      {"create o_nothing_like_this 1 2\n", "line 1: unknown kind o_nothing_like_this"},
      {"step x\n", "line 1: usage: step N"},
      {"down 2 10 10\n", "line 1: finger must be 0 or 1"},
      {"set global nosuch 1\n", "line 1: unknown global nosuch"},
      {"set 1 x 1\n", "line 1: no instance 1"},
  };
  for (const Case& c : cases) {
    const ScriptRun r = run_script(c.script, dir);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(HeadlessTest, ShotWritesAPngOfTheFrame) {
  const fs::path png = dir / "frame.png";
  const ScriptRun r = run_script("step 1\nshot " + png.string() + "\n", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream f(png, std::ios::binary);
  // Zero-filled, so a missing or short file fails the comparison instead of reading leftover
  // memory.
  char sig[8] = {};
  f.read(sig, 8);
  // A PNG file starts with a non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// Returns the whole file as text, or an empty string if it cannot be opened.
std::string read_all(const fs::path& file) {
  std::ifstream f(file);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The real program, its script on standard input; standard output and error
// kept apart, so that a library's warning never passes for output.
ScriptRun run_program(const std::string& args, const std::string& script, const fs::path& dir) {
  // Both files are overwritten by the next run in the same folder, so their text is read into the
  // result before returning.
  const fs::path out = dir / "out.txt", err = dir / "err.txt";
  const std::string cmd = std::string(COLONY_BINARY) + " --headless --data-dir " + dir.string() +
                          " " + args + " > " + out.string() + " 2> " + err.string();
  // The pipe feeds the program's standard input, while the shell sends its two outputs to the
  // files.
  FILE* p = popen(cmd.c_str(), "w");
  if (!p) return {-1, "", "cannot start " + cmd};
  std::fputs(script.c_str(), p);
  // Closing the pipe ends the script's input and waits for the program to finish. The output files
  // must not be read before this.
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_all(out), read_all(err)};
}

TEST_F(HeadlessTest, TheProgramReadsItsScriptFromStandardInput) {
  const ScriptRun r =
      run_program("--seed 3 --room rm_level01", "step 5\ncreate o_zspawn01 1 2\ndump\nquit\n", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string created, dump;
  std::getline(lines, created);
  std::getline(lines, dump);
  // The raw text is checked before any parsing, because a JSON parser would also accept other
  // spacing after the colon.
  EXPECT_TRUE(created.starts_with("{\"id\": ")) << created;
  EXPECT_TRUE(created.ends_with("}")) << created;
  const json d = json::parse(dump);
  EXPECT_EQ(d["frame"], 5);
  EXPECT_EQ(d["room"], "rm_level01");
}

TEST_F(HeadlessTest, AnUnknownRoomIsRefusedByName) {
  const ScriptRun r = run_program("--room rm_nowhere", "step 1\n", dir);
  // The exact code is left open here; what matters is that the run fails, names the room on
  // standard error and prints nothing on standard output.
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("rm_nowhere"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("no room"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// Numbers that no count, id or field can hold are refused, not wrapped.
TEST_F(HeadlessTest, TheProgramRefusesNumbersOutOfRangeWithTheLineNumber) {
  // A first run finds the id that this seed gives the created instance. Every run below repeats
  // the seed and the create line, so the id holds there too.
  const ScriptRun made = run_program("--seed 3 --room rm_level01", "create o_zspawn01 1 2\n", dir);
  ASSERT_EQ(made.code, 0) << made.err;
  const std::string id = std::to_string(json::parse(made.out).at("id").get<long>());
  const char* lines[] = {
      "step nan",
      "step inf",
      "step 1e19",
      "step 1e300",
      "step -1",
      "set ID depth 1e300",
      "set ID blend 1e300",
      "set ID blend -1",
      "set ID timer0 1e300",
      "set ID timer0 nan",
      "set 1e300 x 0",
      "set nan x 0",
      "set ID x nan",
      "set ID y inf",
      "set ID speed -inf",
      "set ID alpha nan",
      "down 0 nan 10",
      "create o_zspawn01 inf 0",
      "set global newday nan",
  };
  for (std::string line : lines) {
    // Puts the real id in place of the marker: with id 7, "set ID x nan" would become "set 7 x
    // nan". Lines without the marker stay as they are.
    if (const size_t at = line.find("ID"); at != std::string::npos) line.replace(at, 2, id);
    SCOPED_TRACE(line);
    const ScriptRun r = run_program("--seed 3 --room rm_level01",
                                    "create o_zspawn01 1 2\n" + line + "\nstep 1\ndump\n", dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("line 2: ")) << r.err;
    // A dump would print the word frame, so its absence shows that the commands after the bad line
    // did not run.
    EXPECT_EQ(r.out.find("frame"), std::string::npos) << "the run stops at the bad line";
  }
}

// A press and release (or back down and up) with no frame between them.
TEST_F(HeadlessTest, InstantTapsAndKeyPressesCount) {
  std::ofstream(dir / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
  // The tap itself has no step between down and up; the three frames after it give the card time
  // to go. The first dump below checks that it has.
  const std::string past_the_day_card = "step 1\ndown 0 392 256\nup 0\nstep 3\n";
  auto has = [](const json& dump, const std::string& kind) {
    for (const json& in : dump["instances"]) {
      if (in["kind"] == kind) return true;
    }
    return false;
  };
  auto inv_open = [](const json& dump) {
    for (const json& in : dump["instances"]) {
      if (in["kind"] == "object_inv") return in["fields"]["inv_clicked"] == 1;
    }
    return false;
  };

  // One dump before the tap and one after it show that the tap opened the inventory, not that it
  // was open from the start.
  ScriptRun r = run_program("--seed 1 --room rm_level01",
                            past_the_day_card + "dump\ndown 0 736 496\nup 0\nstep 4\ndump\n", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  auto dumps = lines_json(r.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_FALSE(has(dumps[0], "o_dayframe"));
  EXPECT_FALSE(inv_open(dumps[0]));
  EXPECT_TRUE(inv_open(dumps[1])) << "a tap on INV opens it";

  // A fresh run in the same data folder, so the inventory opened above plays no part. The back key
  // goes down and up before any frame passes.
  r = run_program("--seed 1 --room rm_level01",
                  past_the_day_card + "back down\nback up\nstep 3\ndump\n", dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(has(lines_json(r.out).at(0), "object_menu_frame")) << "the back key pauses";
}

}  // namespace
