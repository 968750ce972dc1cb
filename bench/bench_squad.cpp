// Cost of one frame of a firefight fought by the squad on its own: ten
// soldiers in the yard under one group command (follow me, stay and attack,
// stay idle, protect the colony) against 50 zombies, every kill replaced 450
// pixels out on the open east side. The squad's own rules choose where each
// soldier walks, what he aims at and when he fires; nobody runs out of
// rounds or life.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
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

namespace {

namespace fs = std::filesystem;

void BM_SquadFirefight(benchmark::State& state) {
  using namespace battle;
  const double command = static_cast<double>(state.range(0));
  const fs::path dir =
      fs::temp_directory_path() /
      ("colony-bench-squad-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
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
  constexpr double kMidX = 800, kMidY = 1000;
  const auto around = [&](double radius, double angle) {
    return std::pair{kMidX + eng::lengthdir_x(radius, angle),
                     kMidY + eng::lengthdir_y(radius, angle)};
  };
  while (w.count<object_sol_idle>() < 10) w.create<object_sol_idle>(0, 0);
  int n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    const auto [x, y] = around(80, 36.0 * n++);
    s->move_to(x, y);
  }
  const auto new_zombie = [&] {
    const auto [x, y] = around(450, r.real(-70, 70));
    w.create<o_z01_idle>(x, y);
  };
  for (int i = 0; i < 50; ++i) new_zombie();
  // A mix of weapons.
  constexpr double object_sol_idle::*kFlags[] = {
      &object_sol_idle::machgunselect, &object_sol_idle::shotgunselect,
      &object_sol_idle::sniperselect, &object_sol_idle::handgunselect};
  n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    s->machgunselect = 0;
    s->*kFlags[n++ % 4] = 1;
    s->noweapselected = s->handgunselect;
    s->machineammo = s->shotgunammo = s->sniperammo = s->handgunammo = 1e6;
  }
  w.first<object_compcontrol>()->command = command;
  long frame = 0;
  double kills = 0;
  const auto play_frame = [&] {
    days.zcreate = 0;  // none of the day's own
    days.fullz = 1e9;  // and the day never runs out
    ++frame;
    for (object_sol_idle* s : w.all<object_sol_idle>()) s->life = 100;
    for (; w.count<o_z01_idle>() < 50; ++kills) new_zombie();
    w.run_frame();
  };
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
// The commands: 1 follow me, 4 stay and attack, 5 stay idle, 7 protect colony.
BENCHMARK(BM_SquadFirefight)
    ->ArgName("command")
    ->Arg(1)
    ->Arg(4)
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
