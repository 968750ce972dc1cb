// Cost of the countdown alone: N instances that each hold a long timer, as a
// firefight's blood stains do, re-armed when it runs out, with the runs spread
// over the frames. Drawing is off and the kind takes no other event, so the
// frame is mostly the countdown.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

class BenchStain : public eng::Instance {
 public:
  void on_alarm(int) override { alarm[0] = 300; }
};

void BM_WorldTimers(benchmark::State& state) {
  static const bool registered = [] {
    eng::Kinds::add<BenchStain>("bench_timer_stain");
    eng::Rooms::add({.name = "bench_timer_room", .width = 1000, .height = 1000});
    return true;
  }();
  (void)registered;
  eng::World world;
  world.set_drawing(false);
  world.start(eng::Rooms::find("bench_timer_room"));
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.create<BenchStain>(0, 0)->alarm[0] = 1 + i % 300;
  for (auto _ : state) world.run_frame();
  state.SetItemsProcessed(state.iterations());
  state.counters["instances"] = static_cast<double>(world.instance_count());
}
BENCHMARK(BM_WorldTimers)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
