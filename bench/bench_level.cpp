// Cost of one frame of the level's simulation: a crowd chasing a squad that
// stays alive, a firefight at one, two and four times the usual crowd, and a
// horde pressing on the closed gate. Each reports the median, the 99th
// percentile and the slowest frame besides the mean.

#include <benchmark/benchmark.h>

#include <vector>

#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "level_scenes.h"

namespace {

using battle::o_z01_idle;
using battle::object_sol_idle;

// A free spot inside the yard, by trial.
template <class T>
T* place_in_yard(eng::World& w, eng::Random& r) {
  for (;;) {
    T* in = w.create<T>(r.real(260, 1350), r.real(720, 1280));
    if (w.place_free(*in, in->x, in->y)) return in;
    in->destroy();
  }
}

// 50 zombies chasing 10 soldiers who walk to and fro about the yard's middle,
// with the zombie pass, the bites and everything else the level runs. The
// soldiers are healed every frame, so the crowd keeps its squad: bitten to
// death, nine of ten would be gone by frame 300 and the figure would measure
// a crowd around one soldier.
void BM_LevelCrowd(benchmark::State& state) {
  bench::LevelScene level;
  eng::World& w = level.w();
  eng::Random r(7);
  while (w.count<object_sol_idle>() < 10) place_in_yard<object_sol_idle>(w, r);
  for (int i = 0; i < 50; ++i) place_in_yard<o_z01_idle>(w, r);
  long frame = 0;
  bench::FrameClock clock;
  for (auto _ : state) {
    const bool turn = frame++ % 60 == 0;
    for (object_sol_idle* s : w.all<object_sol_idle>()) {
      s->life = 100;
      if (turn) s->motion_set(eng::point_direction(s->x, s->y, 800, 1000) + r.real(-60, 60), 2.5);
    }
    clock.time([&w] { w.run_frame(); });
  }
  state.SetItemsProcessed(state.iterations());
  clock.report(state);
  bench::count_scene(state, w);
}
BENCHMARK(BM_LevelCrowd)->Unit(benchmark::kMicrosecond);

// The firefight: 10, 20 and 40 soldiers against 50, 100 and 200 zombies.
void BM_LevelFirefight(benchmark::State& state) {
  bench::Firefight fight(static_cast<int>(state.range(0)));
  fight.settle();
  bench::FrameClock clock;
  for (auto _ : state) clock.time([&fight] { fight.play_frame(); });
  state.SetItemsProcessed(state.iterations());
  clock.report(state);
  bench::count_scene(state, fight.w());
  state.counters["kills_per_frame"] = fight.kills_per_frame();
}
// A fixed run of frames: the scene keeps changing after it has settled, so a
// run whose length the library chose by the code's speed would measure other
// frames whenever the code got faster or slower.
BENCHMARK(BM_LevelFirefight)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1500)
    ->Unit(benchmark::kMicrosecond);

// N zombies made outside the closed gate, all pushing on it.
void BM_LevelGateHorde(benchmark::State& state) {
  bench::LevelScene level;
  eng::World& w = level.w();
  eng::Random r(7);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) w.create<o_z01_idle>(r.real(1500, 2300), r.real(300, 1300));
  for (int i = 0; i < 100; ++i) w.run_frame();
  bench::FrameClock clock;
  for (auto _ : state) clock.time([&w] { w.run_frame(); });
  state.SetItemsProcessed(state.iterations());
  clock.report(state);
  bench::count_scene(state, w);
}
BENCHMARK(BM_LevelGateHorde)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
