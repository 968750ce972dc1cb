#pragma once

// A level in a temporary data folder with a fixed seed, stepped frame by
// frame and touched through the first finger, as a player would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game/game.h"
#include "battle/day/day_system.h"
#include "battle/rules/globals.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace level_test {

namespace fs = std::filesystem;

class Level {
 public:
  // Makes the world; `start` enters rm_level01 (running its first frame is
  // up to the test). The player has closed the first-play tutorial in an
  // earlier game unless `first_play` is given.
  explicit Level(bool start = true, std::uint64_t seed = 1, bool first_play = false) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("colony-battle-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "-" + info->name() : "x"));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!first_play) std::ofstream(dir_ / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
    seed_ = seed;
    open(start);
  }
  // A fresh game on the same data folder, as after quitting and starting again.
  void reopen(bool start = true) {
    world_.reset();
    open(start);
  }
  ~Level() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  eng::World& w() { return *world_; }
  const fs::path& dir() const { return dir_; }
  battle::Globals& globals() { return battle::globals(*world_); }
  battle::o_daysystem& days() { return *world_->first<battle::o_daysystem>(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->run_frame();
  }
  // Steps until `done` holds (checked after each frame); false after `limit`.
  template <class F>
  bool step_until(F&& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      world_->run_frame();
      if (done()) return true;
    }
    return false;
  }

  // The first finger, in view coordinates; takes effect with the next frame.
  void finger_down(double vx, double vy) { world_->input().set_finger(0, true, vx, vy); }
  void finger_up() {
    const eng::Finger& f = world_->input().finger(0);
    world_->input().set_finger(0, false, f.view_x, f.view_y);
  }
  // A tap: down for one frame, up the next.
  void tap(double vx, double vy) {
    finger_down(vx, vy);
    step();
    finger_up();
    step();
  }

 private:
  void open(bool start) {
    world_ = game::make_world();
    world_->set_data_dir(eng::DataDir(dir_.string()));
    world_->random().set_fixed_seed(seed_);
    if (start) world_->start(eng::Rooms::find("rm_level01"));
  }

  fs::path dir_;
  std::uint64_t seed_ = 1;
  std::unique_ptr<eng::World> world_;
};

}  // namespace level_test
