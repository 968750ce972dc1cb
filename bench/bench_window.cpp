// Cost of showing one firefight frame through SDL's renderer: in a real
// window of 1280 x 800 when a display exists (the GPU where there is one),
// and through SDL's software renderer onto a surface, the texture path that a
// GPU-less window falls back on.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl_backend.h"
#include "engine/platform/sdl_renderer.h"
#include "level_scenes.h"

namespace {

// The display check comes before the scene is built, so a machine without one skips at once
// instead of paying for the 900 warm-up frames.
void BM_WindowFirefight(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return;
  }
  bench::Firefight fight(1);
  fight.settle();
  eng::SdlBackend backend;
  std::string error;
  if (!backend.open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_SetWindowSize(backend.window(), 1280, 800);
  // Zero-initialised so that name stays null if the query fails; the label then falls back to a
  // question mark.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(backend.window()), &info);
  eng::Input input;
  bench::FrameClock clock;
  for (auto _ : state) {
    // Event pumping and the simulation step run with the timer paused. Only the present is
    // measured, and the clock times that same call to give the quantiles.
    state.PauseTiming();
    backend.pump(input);
    fight.play_frame();
    state.ResumeTiming();
    clock.time([&] { backend.present(fight.w().display_list()); });
  }
  state.SetItemsProcessed(state.iterations());
  clock.report(state);
  state.SetLabel(info.name ? info.name : "?");
}
// Real time is used because a present can wait on the GPU or the display, which CPU time would
// miss.
BENCHMARK(BM_WindowFirefight)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RendererFirefight(benchmark::State& state) {
  bench::Firefight fight(1);
  fight.settle();
  const double scale = static_cast<double>(state.range(0));
  // The surface grows with the scale in both directions, so the argument 2 means four times the
  // pixels of 1.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(eng::kViewWidth * scale), static_cast<int>(eng::kViewHeight * scale), 32,
      SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(r, eng::kViewWidth, eng::kViewHeight);
  {
    // The inner block ends the painter's life before the renderer it draws with is destroyed.
    eng::SdlPainter painter(r, scale);
    bench::FrameClock clock;
    for (auto _ : state) {
      state.PauseTiming();
      fight.play_frame();
      state.ResumeTiming();
      clock.time([&] {
        painter.draw(fight.w().display_list());
        SDL_RenderPresent(r);
      });
    }
    state.SetItemsProcessed(state.iterations());
    clock.report(state);
  }
  SDL_DestroyRenderer(r);
  // Freed last, since the software renderer draws into this surface.
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RendererFirefight)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
