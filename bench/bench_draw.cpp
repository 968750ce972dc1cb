// Cost of drawing one frame in software (the headless runner's screenshots,
// and the window when it has no accelerated renderer): the firefight at the
// letterbox scales 1 and 2, and a day-30 fight whose zombies come through the
// open gate. The game plays on between the timed drawings, so the blood and
// bodies come and go as they do on screen.

#include <benchmark/benchmark.h>

#include "engine/gfx/raster.h"
#include "level_scenes.h"

namespace {

template <class Scene>
void draw_scene(benchmark::State& state, Scene& scene, double scale) {
  eng::Image img;
  bench::FrameClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    scene.play_frame();
    state.ResumeTiming();
    clock.time([&] { eng::rasterise(scene.w().display_list(), scale, img); });
  }
  state.SetItemsProcessed(state.iterations());
  clock.report(state);
  bench::count_scene(state, scene.w());
  state.counters["commands"] = static_cast<double>(scene.w().display_list().cmds.size());
}

void BM_DrawFirefight(benchmark::State& state) {
  bench::Firefight fight(1);
  fight.settle();
  draw_scene(state, fight, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_DrawFirefight)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawDay30(benchmark::State& state) {
  bench::Firefight fight(1, 30);
  fight.settle(1500);
  draw_scene(state, fight, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_DrawDay30)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
