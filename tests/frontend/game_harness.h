#pragma once

// The whole game in a temporary data folder, driven through the input layer
// as a player would, with the device's dialogs answered and recorded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "engine/net/http.h"

namespace frontend_test {

namespace fs = std::filesystem;

// The dialogs a player would see, with the answers a test gives in advance.
class RecordingPlatform : public eng::Platform {
 public:
  std::deque<std::string> typed;  // what the next prompts return
  bool accept = false;            // the answer to every question
  std::vector<std::string> prompts, messages, asks, urls;

  std::string prompt(std::string_view caption, std::string_view initial) override {
    prompts.emplace_back(caption);
    if (typed.empty()) return std::string(initial);
    std::string t = typed.front();
    typed.pop_front();
    return t;
  }
  void message(std::string_view text) override { messages.emplace_back(text); }
  bool ask(std::string_view text, std::string_view yes, std::string_view no) override {
    asks.push_back(std::string(text) + "|" + std::string(yes) + "|" + std::string(no));
    return accept;
  }
  void open_url(std::string_view url) override { urls.emplace_back(url); }
};

class Game {
 public:
  // A world in a fresh data folder; the player closed the first-play
  // tutorial in an earlier game unless `first_play`.
  explicit Game(bool first_play = false, long http_timeout_ms = 3000) : timeout_(http_timeout_ms) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("colony-frontend-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "-" + info->name() : "x"));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!first_play) std::ofstream(dir_ / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
    open();
  }
  ~Game() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The game started again on the same files, as after the player quit it.
  void reopen() {
    world_.reset();
    open();
  }

  eng::World& w() { return *world_; }
  RecordingPlatform& platform() { return platform_; }
  const fs::path& dir() const { return dir_; }
  bool has_file(const char* name) const { return fs::exists(dir_ / name); }

  void start(const char* room) { world_->start(eng::Rooms::find(room)); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->run_frame();
  }

  // The first finger at a view position; each takes effect with the next frame.
  void down(double vx, double vy) { world_->input().set_finger(0, true, vx, vy); }
  void up() {
    const eng::Finger& f = world_->input().finger(0);
    world_->input().set_finger(0, false, f.view_x, f.view_y);
  }
  // Down for one frame, up in the next.
  void tap(double vx, double vy) {
    down(vx, vy);
    step();
    up();
    step();
  }
  void back_key() {
    world_->input().set_key(eng::kBackKey, true);
    step();
    world_->input().set_key(eng::kBackKey, false);
    step();
  }

  // Sound calls of a name since `from` (a sound_mark).
  int sounds(std::string_view name, long from = 0) const {
    int n = 0;
    for (const eng::SoundEvent& e : world_->audio().since(from)) {
      n += e.name == name && e.op != "stop";
    }
    return n;
  }
  long sound_mark() const { return world_->audio().calls(); }

 private:
  void open() {
    world_ = game::make_world();
    world_->set_platform(&platform_);
    world_->set_data_dir(eng::DataDir(dir_.string()));
    world_->set_http(eng::make_curl_client(timeout_), /*wait_for_answers=*/true);
    world_->random().set_fixed_seed(1);
  }

  fs::path dir_;
  long timeout_;
  RecordingPlatform platform_;
  std::unique_ptr<eng::World> world_;
};

// Places on the screens, from the view's top-left corner.
struct Spot {
  double x, y;
};
// Splash and main menu.
inline constexpr Spot kSplashContinue{392, 430};
inline constexpr Spot kStart{470, 380};
inline constexpr Spot kRestart{470, 458};
inline constexpr Spot kManual{110, 300};
inline constexpr Spot kAbout{110, 370};
inline constexpr Spot kExit{110, 440};
inline constexpr Spot kStory{110, 230};
inline constexpr Spot kExitYes{615, 136}, kExitCancel{725, 136};
inline constexpr Spot kRestartYes{615, 288}, kRestartCancel{725, 288};
// About room.
inline constexpr Spot kWebPage{250, 400}, kRateUs{534, 400}, kBack{100, 470};
// The level's day card, and the pause menu.
inline constexpr Spot kDayCard{392, 256};
inline constexpr Spot kSaveAndQuit{392, 130}, kQuitNoSave{392, 190};
inline constexpr Spot kHudGuide{392, 250}, kStoreGuide{392, 310};
inline constexpr Spot kClose{392, 400};
inline constexpr Spot kPostDay{150, 250}, kTopColonies{150, 300};
inline constexpr Spot kQuestionPanel{620, 270}, kYes{570, 350}, kNo{670, 350};
inline constexpr Spot kPictureClose{710, 456};

inline void tap(Game& g, Spot s) { g.tap(s.x, s.y); }

// A new game entered at the level, its first day card tapped away: the
// preparation phase of day 1, ready for the back key.
inline void enter_level(Game& g) {
  g.start("rm_level01");
  g.step(2);
  tap(g, kDayCard);
  g.step(2);
}

}  // namespace frontend_test
