// Cost of one frame of the level with the day's crowd: 50 zombies chasing 10
// soldiers who patrol the colony yard, with the zombie pass, the bites and
// everything else the level runs each frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/game/game.h"
#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;

// A free spot inside the yard, by trial.
template <class T>
T* place_in_yard(eng::World& w, eng::Random& r) {
  for (;;) {
    T* in = w.create<T>(r.real(260, 1350), r.real(720, 1280));
    if (w.place_free(*in, in->x, in->y)) return in;
    in->destroy();
  }
}

void BM_LevelCrowd(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("colony-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto world = game::make_world();
  world->set_data_dir(eng::DataDir(dir));
  world->random().set_fixed_seed(1);
  world->start(eng::Rooms::find("rm_level01"));
  world->run_frame();
  eng::Random r(7);
  while (world->count<battle::object_sol_idle>() < 10) {
    place_in_yard<battle::object_sol_idle>(*world, r);
  }
  for (int i = 0; i < 50; ++i) place_in_yard<battle::o_z01_idle>(*world, r);
  // The soldiers walk to and fro about the yard's middle, so that the
  // zombies keep chasing.
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      for (battle::object_sol_idle* s : world->all<battle::object_sol_idle>()) {
        s->motion_set(eng::point_direction(s->x, s->y, 800, 1000) + r.real(-60, 60), 2.5);
      }
    }
    world->run_frame();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["zombies"] = world->count<battle::o_z01_idle>();
  state.counters["instances"] = static_cast<double>(world->instance_count());
  world.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_LevelCrowd)->Unit(benchmark::kMicrosecond);

// A firefight in the fight phase: ten soldiers stand in a ring in the yard's
// middle, all firing; the selected one drags on the fire pad, the nine others
// fire from their fire poses at the nearest zombie, as the squad's command
// has them do. Every zombie killed is replaced 450 pixels out on the open
// east side, so 50 keep coming in; nobody runs out of rounds or life.
void BM_LevelFirefight(benchmark::State& state) {
  using namespace battle;
  const fs::path dir =
      fs::temp_directory_path() / ("colony-bench-fight-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto world = game::make_world();
  eng::World& w = *world;
  w.set_data_dir(eng::DataDir(dir));
  w.random().set_fixed_seed(1);
  w.start(eng::Rooms::find("rm_level01"));
  w.run_frame();
  w.each<o_dayframe>([](o_dayframe& d) { d.destroy(); });
  w.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  o_daysystem& days = *w.first<o_daysystem>();
  eng::Random r(7);
  constexpr double kMidX = 800, kMidY = 800;
  const auto around = [&](double radius, double angle) {
    return std::pair{kMidX + eng::lengthdir_x(radius, angle),
                     kMidY + eng::lengthdir_y(radius, angle)};
  };
  std::vector<object_sol_idle*> squad = w.all<object_sol_idle>();
  while (squad.size() < 10) squad.push_back(w.create<object_sol_idle>(0, 0));
  for (size_t i = 0; i < squad.size(); ++i) {
    const auto [x, y] = around(80, 36.0 * static_cast<double>(i));
    squad[i]->move_to(x, y);
  }
  const auto new_zombie = [&] {
    const auto [x, y] = around(450, r.real(-70, 70));
    w.create<o_z01_idle>(x, y);
  };
  for (int i = 0; i < 50; ++i) new_zombie();
  w.run_frame();
  if (const o_assaultfire* pad = w.first<o_assaultfire>()) {
    w.create<o_rf_box>(pad->x + 60, pad->y - 20);
  }
  // A mix of weapons, each with its fire pose.
  struct Arm {
    double object_sol_idle::*flag;
    const char* pose;
  };
  const Arm arms[] = {{&object_sol_idle::machgunselect, soldier_sprite::kMachFire},
                      {&object_sol_idle::shotgunselect, soldier_sprite::kShotFire},
                      {&object_sol_idle::sniperselect, soldier_sprite::kSnipFire},
                      {&object_sol_idle::handgunselect, soldier_sprite::kHgunFire}};
  int n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    const Arm& a = arms[n++ % 4];
    s->machgunselect = 0;
    s->*a.flag = 1;
    s->noweapselected = s->handgunselect;
    s->machineammo = s->shotgunammo = s->sniperammo = s->handgunammo = 1e6;
  }
  long frame = 0;
  double kills = 0;
  const auto play_frame = [&] {
    days.zcreate = 0;  // none of the day's own
    days.fullz = 1e9;  // and the day never runs out
    ++frame;
    for (object_sol_idle* s : w.all<object_sol_idle>()) {
      s->life = 100;
      if (s->selected == 1) continue;
      if (const o_z01_idle* z = w.nearest<o_z01_idle>(s->x, s->y)) {
        s->image_angle = eng::point_direction(s->x, s->y, z->x, z->y);
      }
      for (const Arm& a : arms) {
        if (s->*a.flag == 1) s->set_sprite(a.pose);
      }
      if (s->alarm[0] == -1) s->alarm[0] = 1;
    }
    for (; w.count<o_z01_idle>() < 50; ++kills) new_zombie();
    w.run_frame();
  };
  // Until the blood, bodies and brass of the fight come and go at their
  // steady rate.
  for (int i = 0; i < 900; ++i) play_frame();
  frame = 0;
  kills = 0;
  for (auto _ : state) play_frame();
  state.SetItemsProcessed(state.iterations());
  state.counters["zombies"] = w.count<o_z01_idle>();
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["kills_per_frame"] = kills / static_cast<double>(frame);
  world.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_LevelFirefight)->Unit(benchmark::kMicrosecond);

}  // namespace
