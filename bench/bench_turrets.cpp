// Cost of one frame of a firefight with turrets: the squad's firefight of
// ten soldiers under stay-and-attack against 50 zombies, every kill replaced
// 450 pixels out on the east side, with and without 20 turrets of every kind
// standing in a column between the soldiers and the zombies, firing. Nobody runs dry:
// the turrets' rounds and the soldiers' life and rounds are kept topped up.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "battle/rules/named_kinds.h"
#include "squad_scene.h"
#include "turret_column.h"

namespace {

void BM_TurretFirefight(benchmark::State& state) {
  using namespace battle;
  const bool turrets = state.range(0) != 0;
  bench_scene::SquadScene scene("turrets-" + std::to_string(state.range(0)),
                                object_compcontrol::kStayAndAttack);
  eng::World& w = scene.w();
  std::optional<bench::TurretColumn> column;
  if (turrets) {
    column.emplace(w, bench_scene::SquadScene::kMidX + 200, bench_scene::SquadScene::kMidY - 340);
  } else {
    w.run_frame();
    w.run_frame();
  }
  double shots = 0;
  const auto play_frame = [&] {
    if (column) shots += column->refill();
    scene.play_frame();
  };
  for (int i = 0; i < 900; ++i) play_frame();
  scene.reset_counts();
  shots = 0;
  for (auto _ : state) play_frame();
  const double frames = static_cast<double>(scene.frames);
  state.SetItemsProcessed(state.iterations());
  state.counters["turrets"] = column ? static_cast<double>(column->size()) : 0;
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["areas"] = static_cast<double>(battle::all_named(w, "o_miniradius").size() +
                                                battle::all_named(w, "o_PoisionMineRadius").size());
  state.counters["kills_per_frame"] = scene.kills / frames;
  state.counters["turret_shots_per_frame"] = shots / frames;
}
BENCHMARK(BM_TurretFirefight)->ArgName("turrets")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
