#pragma once

// The game's front end in a temporary data folder, stepped frame by frame and
// touched through the first finger and the back key, as a player would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace menu_test {

namespace fs = std::filesystem;

class MenuWorld {
 public:
  // Enters `room` and runs its first frame.
  explicit MenuWorld(const std::string& room) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "x";
    for (char& c : name) c = c == '/' ? '_' : c;  // parameterised tests carry slashes
    dir_ =
        fs::temp_directory_path() / ("colony-manuals-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    world_ = game::make_world();
    world_->set_data_dir(eng::DataDir(dir_.string()));
    world_->random().set_fixed_seed(1);
    world_->start(eng::Rooms::find(room));
    step();
  }
  ~MenuWorld() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  eng::World& w() { return *world_; }
  std::string room() const { return world_->room_name(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->run_frame();
  }

  // The first finger, in view coordinates; each takes effect with the next frame.
  void down(double vx, double vy) {
    last_x_ = vx, last_y_ = vy;
    world_->input().set_finger(0, true, vx, vy);
  }
  void move(double vx, double vy) {
    last_x_ = vx, last_y_ = vy;
    world_->input().move_finger(0, vx, vy);
  }
  void up() { world_->input().set_finger(0, false, last_x_, last_y_); }
  // A tap: down for one frame, up in the next.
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

  // The first instance of a kind named as the rules name it, or null.
  eng::Instance* find(const std::string& kind) const {
    const eng::KindId k = eng::Kinds::find(kind);
    if (k == eng::kNoKind || world_->list(k).empty()) return nullptr;
    return world_->list(k).front();
  }
  int count(const std::string& kind) const {
    const eng::KindId k = eng::Kinds::find(kind);
    return k == eng::kNoKind ? 0 : static_cast<int>(world_->list(k).size());
  }
  // A tap on the middle of an instance of the kind (its view position).
  void tap_on(const std::string& kind) {
    eng::Instance* in = find(kind);
    ASSERT_NE(in, nullptr) << kind;
    tap(in->x - world_->view().x, in->y - world_->view().y);
  }
  double frame_of(const std::string& kind) const {
    eng::Instance* in = find(kind);
    return in ? in->image_index : -1;
  }

  // The texts drawn in the last frame.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const eng::DrawnText& t : world_->drawn_texts()) out.push_back(t.text);
    return out;
  }
  bool drew_text(const std::string& s) const {
    for (const std::string& t : texts()) {
      if (t == s) return true;
    }
    return false;
  }
  int plays(const std::string& sound) const {
    int n = 0;
    for (const eng::SoundEvent& e : world_->audio().log()) n += e.name == sound && e.op == "play";
    return n;
  }

 private:
  double last_x_ = 0, last_y_ = 0;
  fs::path dir_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace menu_test
