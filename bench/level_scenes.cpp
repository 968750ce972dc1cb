/*
 * Builds a repeatable firefight in the level room, keeps it at a steady size frame after frame,
 * and turns frame times into quantiles. LevelScene owns the world and a temporary data folder;
 * Firefight holds one and lays out soldiers and zombies in its constructor. After that, each
 * play_frame restores life, aim, poses and the horde, then steps the world once. Fixed seeds for
 * the world and for the spawn angles make runs comparable.
 */
#include "level_scenes.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "app/game/game.h"
#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/hud/joysticks.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// The q-quantile of the times, from a sorted copy.
double quantile(std::vector<double> us, double q) {
  std::sort(us.begin(), us.end());
  // The index is q times the count, rounded down and held to the last element: 200 times at 0.99
  // give index 198. The list must not be empty, or size() - 1 wraps round; both callers check that
  // first.
  return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))];
}

}  // namespace

void FrameClock::report(benchmark::State& state) {
  if (us_.empty()) return;
  state.counters["p50_us"] = quantile(us_, 0.5);
  state.counters["p99_us"] = quantile(us_, 0.99);
  state.counters["max_us"] = *std::max_element(us_.begin(), us_.end());
}

double FrameClock::median() const { return us_.empty() ? 0 : quantile(us_, 0.5); }

LevelScene::LevelScene() {
  // The process id separates concurrent runs and the serial separates scenes within one process,
  // so no two live scenes share a folder.
  static std::atomic<int> serial{0};
  dir_ = fs::temp_directory_path() /
         ("colony-bench-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  fs::create_directories(dir_);
  world_ = game::make_world();
  world_->set_data_dir(eng::DataDir(dir_));
  // Seeded before the room starts, so draws made while it is being set up repeat too.
  world_->random().set_fixed_seed(1);
  world_->start(eng::Rooms::find("rm_level01"));
  world_->run_frame();
}

LevelScene::~LevelScene() {
  // The world goes before its folder, so nothing it does while shutting down finds the folder
  // gone. The error_code form keeps a failed removal from throwing out of the destructor.
  world_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

namespace {

using namespace battle;

constexpr double kMidX = 800, kMidY = 800;

std::pair<double, double> around(double radius, double angle) {
  return {kMidX + eng::lengthdir_x(radius, angle), kMidY + eng::lengthdir_y(radius, angle)};
}

// A mix of weapons, each with its fire pose.
struct Arm {
  // A pointer to member, so one table entry serves both to set a soldier's weapon flag and to test
  // it later.
  double object_sol_idle::*flag;
  const char* pose;
};
const Arm kArms[] = {{&object_sol_idle::machgunselect, soldier_sprite::kMachFire},
                     {&object_sol_idle::shotgunselect, soldier_sprite::kShotFire},
                     {&object_sol_idle::sniperselect, soldier_sprite::kSnipFire},
                     {&object_sol_idle::handgunselect, soldier_sprite::kHgunFire}};

void open_the_gate(eng::World& w) {
  w.each<o_maingate>([](o_maingate& g) { g.destroy(); });
  w.each<o_maingate_2>([](o_maingate_2& g) { g.destroy(); });
  w.each<o_maingate_3>([](o_maingate_3& g) { g.destroy(); });
  w.each<o_maingate_4>([](o_maingate_4& g) { g.destroy(); });
}

}  // namespace

Firefight::Firefight(int size, int day) : size_(size), day_spawns_(day > 0) {
  eng::World& world = w();
  world.each<o_dayframe>([](o_dayframe& d) { d.destroy(); });
  world.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  if (day_spawns_) {
    world.first<o_daysystem>()->day = day;
    open_the_gate(world);
  }
  std::vector<object_sol_idle*> squad = world.all<object_sol_idle>();
  // Soldiers the room already holds are kept and count towards the total; only the shortfall is
  // created.
  while (squad.size() < static_cast<size_t>(10 * size)) {
    squad.push_back(world.create<object_sol_idle>(0, 0));
  }
  // Rings of ten, each a little further out and turned half a place.
  for (size_t i = 0; i < squad.size(); ++i) {
    const double ring = static_cast<double>(i / 10);
    // Soldier 23, for example, is in ring 2 at place 3: radius 80 + 90 = 170, angle 108 + 36 = 144
    // degrees.
    const auto [x, y] = around(80 + 45 * ring, 36.0 * static_cast<double>(i % 10) + 18 * ring);
    squad[i]->move_to(x, y);
  }
  if (!day_spawns_) {
    for (int i = 0; i < 50 * size_; ++i) new_zombie();
  }
  world.run_frame();
  if (const o_assaultfire* pad = world.first<o_assaultfire>()) {
    world.create<o_rf_box>(pad->x + 60, pad->y - 20);
  }
  int n = 0;
  for (object_sol_idle* s : world.all<object_sol_idle>()) {
    const Arm& a = kArms[n++ % 4];
    // Cleared before the chosen flag is set, because for the first arm both are the same field and
    // the other order would leave it at 0. Ten soldiers get the four arms as 3, 3, 2 and 2.
    s->machgunselect = 0;
    s->*a.flag = 1;
    s->noweapselected = s->handgunselect;
    s->machineammo = s->shotgunammo = s->sniperammo = s->handgunammo = 1e6;
  }
}

void Firefight::new_zombie() {
  const auto [x, y] = around(450, r_.real(-70, 70));
  w().create<o_z01_idle>(x, y);
}

// Everything is topped up before the step, so the world always runs its frame with full life and,
// without day spawns, a full horde.
void Firefight::play_frame() {
  eng::World& world = w();
  o_daysystem& days = *world.first<o_daysystem>();
  if (!day_spawns_) days.zcreate = 0;  // none of the day's own
  days.fullz = 1e9;                    // and the day never runs out
  ++frame_;
  for (object_sol_idle* s : world.all<object_sol_idle>()) {
    s->life = 100;
    // The selected soldier gets life only; aim, pose and firing alarm are left alone here.
    if (s->selected == 1) continue;
    if (const o_z01_idle* z = world.nearest<o_z01_idle>(s->x, s->y)) {
      s->image_angle = eng::point_direction(s->x, s->y, z->x, z->y);
    }
    for (const Arm& a : kArms) {
      if (s->*a.flag == 1) s->set_sprite(a.pose);
    }
    // Armed only from -1, so a countdown already under way is not cut short.
    if (s->alarm[0] == -1) s->alarm[0] = 1;
  }
  if (!day_spawns_) {
    // The constructor filled the horde without counting, so each zombie created here stands for
    // one lost since the last top-up: 47 left at size 1 means three new ones and three kills.
    for (; world.count<o_z01_idle>() < 50 * size_; ++kills_) new_zombie();
  }
  world.run_frame();
}

void count_scene(benchmark::State& state, eng::World& w) {
  state.counters["soldiers"] = w.count<object_sol_idle>();
  state.counters["zombies"] = w.count<o_z01_idle>();
  state.counters["instances"] = static_cast<double>(w.instance_count());
}

}  // namespace bench
