#pragma once

// The squad's firefight that the squad and turret benchmarks share: ten
// soldiers in the yard against 50 zombies, every kill replaced 450 pixels
// out on the open east side, in the fight phase of a day that never runs out.
// Nobody runs out of rounds or life.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/game/game.h"
#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_command.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace bench_scene {

class SquadScene {
 public:
  static constexpr double kMidX = 800, kMidY = 1000;

  // `name` keeps the data folders of concurrent benchmarks apart.
  SquadScene(const std::string& name, double command)
      : dir_(std::filesystem::temp_directory_path() /
             ("colony-bench-" + name + "-" + std::to_string(::getpid()))) {
    using namespace battle;
    std::filesystem::create_directories(dir_);
    world_ = game::make_world();
    eng::World& w = *world_;
    w.set_data_dir(eng::DataDir(dir_));
    w.random().set_fixed_seed(1);
    w.start(eng::Rooms::find("rm_level01"));
    w.run_frame();
    w.each<o_dayframe>([](o_dayframe& d) { d.destroy(); });
    w.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
    days_ = w.first<o_daysystem>();
    while (w.count<object_sol_idle>() < 10) w.create<object_sol_idle>(0, 0);
    int n = 0;
    for (object_sol_idle* s : w.all<object_sol_idle>()) {
      const auto [x, y] = around(80, 36.0 * n++);
      s->move_to(x, y);
      s->machineammo = s->shotgunammo = s->sniperammo = s->handgunammo = 1e6;
    }
    for (int i = 0; i < 50; ++i) new_zombie();
    w.first<object_compcontrol>()->command = command;
  }
  ~SquadScene() {
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SquadScene(const SquadScene&) = delete;
  SquadScene& operator=(const SquadScene&) = delete;

  eng::World& w() { return *world_; }

  // A point on a circle round the middle of the yard.
  static std::pair<double, double> around(double radius, double angle) {
    return {kMidX + eng::lengthdir_x(radius, angle), kMidY + eng::lengthdir_y(radius, angle)};
  }

  // One frame, with life, the horde and the day kept up; counts the kills.
  void play_frame() {
    days_->zcreate = 0;  // none of the day's own
    days_->fullz = 1e9;  // and the day never runs out
    ++frames;
    for (battle::object_sol_idle* s : world_->all<battle::object_sol_idle>()) s->life = 100;
    for (; world_->count<battle::o_z01_idle>() < 50; ++kills) new_zombie();
    world_->run_frame();
  }

  // Starts counting afresh, after the warm-up.
  void reset_counts() { frames = 0, kills = 0; }

  long frames = 0;
  double kills = 0;

 private:
  void new_zombie() {
    const auto [x, y] = around(450, random_.real(-70, 70));
    world_->create<battle::o_z01_idle>(x, y);
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::World> world_;
  battle::o_daysystem* days_ = nullptr;
  eng::Random random_{7};
};

}  // namespace bench_scene
