// Cost of one frame of a firefight fought by the squad on its own: ten
// soldiers in the yard under one group command (follow me, stay and attack,
// stay idle, protect the colony) against 50 zombies. The squad's own rules
// choose where each soldier walks, what he aims at and when he fires.

#include <benchmark/benchmark.h>

#include <string>

#include "squad_scene.h"

namespace {

void BM_SquadFirefight(benchmark::State& state) {
  using namespace battle;
  bench_scene::SquadScene scene("squad-" + std::to_string(state.range(0)),
                                static_cast<double>(state.range(0)));
  eng::World& w = scene.w();
  // A mix of weapons.
  constexpr double object_sol_idle::*kFlags[] = {
      &object_sol_idle::machgunselect, &object_sol_idle::shotgunselect,
      &object_sol_idle::sniperselect, &object_sol_idle::handgunselect};
  int n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    s->machgunselect = 0;
    s->*kFlags[n++ % 4] = 1;
    s->noweapselected = s->handgunselect;
  }
  for (int i = 0; i < 900; ++i) scene.play_frame();
  scene.reset_counts();
  for (auto _ : state) scene.play_frame();
  state.SetItemsProcessed(state.iterations());
  state.counters["zombies"] = w.count<o_z01_idle>();
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["kills_per_frame"] = scene.kills / static_cast<double>(scene.frames);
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
