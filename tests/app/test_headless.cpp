// The scenario runner, driven from outside as a program would drive it.

#include <gtest/gtest.h>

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

struct ScriptRun {
  int code;
  std::string out, err;
};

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
  ASSERT_EQ(lines.size(), 2u);
  const long id = lines[0].at("id");
  const json& d = lines[1];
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
  const json d = lines_json(r.out).at(1);
  EXPECT_EQ(d["globals"]["newday"], 1);
  for (const json& in : d["instances"]) {
    if (std::to_string(in["id"].get<long>()) != id) continue;
    EXPECT_EQ(in["x"], 55);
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
  char sig[8] = {};
  f.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(HeadlessTest, TheProgramReadsItsScriptFromStandardInput) {
  const std::string cmd = std::string(COLONY_BINARY) + " --headless --seed 3 --data-dir " +
                          dir.string() + " --room rm_level01 > " + (dir / "out.txt").string() +
                          " 2>&1";
  FILE* p = popen(cmd.c_str(), "w");
  ASSERT_NE(p, nullptr);
  std::fputs("step 5\ndump\nquit\n", p);
  ASSERT_EQ(pclose(p), 0);
  std::ifstream f(dir / "out.txt");
  std::string line;
  std::getline(f, line);
  const json d = json::parse(line);
  EXPECT_EQ(d["frame"], 5);
  EXPECT_EQ(d["room"], "rm_level01");
}

TEST_F(HeadlessTest, AnUnknownRoomIsRefused) {
  const std::string cmd = std::string(COLONY_BINARY) + " --headless --room rm_nowhere --data-dir " +
                          dir.string() + " </dev/null 2>/dev/null";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
