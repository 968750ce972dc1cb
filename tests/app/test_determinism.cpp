// A seeded fight played through the headless runner for 3,000 frames must
// give exactly the world it gave before: the digest of its dumps is held in a
// constant, so a change meant only to make the game faster (or tidier) that
// moves one zombie by a hair is caught at once.
//
// When a change is meant to alter the game's results (a new rule, a tuned
// figure), update kFightDigest to the value the failure prints, and say so in
// that commit's message.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "engine/runner/scenario.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uint64_t kFightDigest = 0x4f934c6cdfb40519ULL;

std::uint64_t fnv1a(const std::string& s) {
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string hex(std::uint64_t v) {
  std::ostringstream s;
  s << "0x" << std::hex << v << "ULL";
  return s.str();
}

// The level's first day with the tutorial, the card and the gate's question
// tapped away, and eight more soldiers in a ring about the first one.
std::string prologue() {
  std::ostringstream s;
  const auto tap = [&s](int x, int y) {
    s << "down 0 " << x << ' ' << y << "\nstep 1\nup 0\nstep 1\n";
  };
  s << "step 2\n";
  tap(392, 256);  // the day card
  tap(392, 436);  // the tutorial's close button
  tap(392, 100);  // OPEN GATES
  tap(467, 375);  // YES
  s << "step 12\n";
  for (int i = 0; i < 8; ++i) {
    const double a = 45.0 * i * 3.14159265358979 / 180.0;
    s << "create object_sol_idle " << 800 + std::lround(70 * std::cos(a)) << ' '
      << 900 - std::lround(70 * std::sin(a)) << '\n';
  }
  return s.str();
}

// Twelve waves of fourteen zombies from the east while the player's finger
// aims on the ground; the day never runs out and the first soldier never
// falls, so the fight goes on through every wave, with bites, deaths, blood,
// bodies and brass piling up and fading.
std::string waves(long days, long chosen) {
  std::ostringstream s;
  const int spots[4][2] = {{600, 200}, {650, 300}, {560, 120}, {700, 260}};
  for (int wave = 0; wave < 12; ++wave) {
    s << "set " << days << " fullz 1000000\n";
    s << "set " << chosen << " life 100\n";
    for (int i = 0; i < 14; ++i) {
      s << "create o_z01_idle " << 1250 + (37 * i + wave * 11) % 220 << ' '
        << 640 + (53 * i + wave * 29) % 520 << '\n';
    }
    const int x = spots[wave % 4][0], y = spots[wave % 4][1];
    s << "down 0 " << x << ' ' << y << "\nstep 100\n";
    s << "set " << chosen << " life 100\n";
    s << "move 0 " << x - 40 << ' ' << y + 30 << "\nstep 100\nup 0\nstep 50\ndump\n";
  }
  return s.str();
}

class Determinism : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("colony-determinism-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a script in a fresh data folder; the standard output.
  std::string run(const std::string& script) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::RunnerOptions o;
    o.seed = 1;
    o.data_dir = dir_.string();
    o.room = "rm_level01";
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_scenario(o, game::make_world, in, out, err), 0) << err.str();
    return out.str();
  }

  fs::path dir_;
};

TEST_F(Determinism, ASeededFightGivesTheSameWorldFrameForFrame) {
  // The ids of the day cycle and of the selected soldier, from the prologue
  // alone: the same seed makes the same instances with the same ids.
  const std::string pro = prologue();
  std::istringstream first(run(pro + "dump\n"));
  std::string last;
  for (std::string line; std::getline(first, line);) last = line;
  const json d = json::parse(last);
  long days = 0, chosen = 0;
  for (const json& in : d.at("instances")) {
    if (in["kind"] == "o_daysystem") days = in["id"];
    if (in["kind"] == "object_sol_idle" && in["fields"].value("selected", 0.0) == 1) {
      chosen = in["id"];
    }
  }
  ASSERT_NE(days, 0);
  ASSERT_NE(chosen, 0);

  const std::string out = run(pro + waves(days, chosen));
  std::istringstream lines(out);
  long frames = 0;
  size_t most = 0;
  for (std::string line; std::getline(lines, line);) {
    const json j = json::parse(line);
    if (!j.contains("frame")) continue;
    frames = j["frame"];
    EXPECT_EQ(j["room"], "rm_level01") << "the fight lasts to the end";
    most = std::max(most, j["instances"].size());
  }
  EXPECT_GT(frames, 3000);
  EXPECT_GT(most, 150u) << "a busy fight";
  EXPECT_EQ(hex(fnv1a(out)), hex(kFightDigest))
      << "the seeded fight's results changed; if that is meant, update kFightDigest";
}

}  // namespace
