// Cost of one frame of the runtime with a crowded room: N static obstacles
// and props, plus 50 walkers that step around solid obstacles towards a goal
// and, every frame, look for anything within 50 pixels and for overlaps.
// Run with N = 600 and N = 1200: the second must not cost four times the first.

#include <benchmark/benchmark.h>

#include "app/game/game.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace {

using eng::Instance;

class BenchProp : public Instance {};
class BenchBlock : public Instance {
 public:
  void on_step() override { solid = world().anything_within(*this, 50); }
};
class BenchWalker : public Instance {
 public:
  double gx = 0, gy = 0;
  int hits = 0;
  void on_step() override {
    if (world().step_towards(*this, gx, gy, 2) == eng::World::Step::kArrived) {
      gx = world().random().real(0, world().room_width());
      gy = world().random().real(0, world().room_height());
    }
    if (world().in_circle<BenchProp>(x, y, 50, this)) ++hits;
    if (world().overlapping<BenchBlock>(*this)) ++hits;
  }
};

void register_bench_kinds() {
  static bool done = false;
  if (done) return;
  done = true;
  game::register_game();
  eng::SpriteDef s;
  s.name = "bench_box";
  s.width = s.height = 20;
  s.xorig = s.yorig = 10;
  eng::Sprites::add(s);
  eng::Kinds::add<BenchProp>("bench_prop", {.sprite = "bench_box"});
  eng::Kinds::add<BenchBlock>("bench_block", {.sprite = "bench_box"});
  eng::Kinds::add<BenchWalker>("bench_walker", {.sprite = "bench_box"});
  eng::Rooms::add({.name = "bench_room", .width = 3000, .height = 3000});
}

void BM_FrameLoop(benchmark::State& state) {
  register_bench_kinds();
  const int n = static_cast<int>(state.range(0));
  // A room whose area grows with the count keeps the density, as a bigger
  // level would.
  const double side = 3000.0 * std::sqrt(n / 600.0);
  eng::Rooms::add({.name = "bench_room", .width = side, .height = side});
  eng::World world;
  world.random().set_fixed_seed(1);
  world.start(eng::Rooms::find("bench_room"));
  auto& rng = world.random();
  for (int i = 0; i < n - 50; ++i) {
    const double x = rng.real(0, side), y = rng.real(0, side);
    if (i % 3 == 0) {
      world.create<BenchBlock>(x, y);
    } else {
      world.create<BenchProp>(x, y);
    }
  }
  for (int i = 0; i < 50; ++i) {
    auto* w = world.create<BenchWalker>(rng.real(0, side), rng.real(0, side));
    w->gx = rng.real(0, side);
    w->gy = rng.real(0, side);
  }
  for (auto _ : state) world.run_frame();
  state.SetItemsProcessed(state.iterations());
  state.counters["instances"] = static_cast<double>(world.instance_count());
}
BENCHMARK(BM_FrameLoop)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
