// Cost of one frame of the level with the day's crowd: 50 zombies chasing 10
// soldiers who patrol the colony yard, with the zombie pass, the bites and
// everything else the level runs each frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/game/game.h"
#include "battle/soldier.h"
#include "battle/zombie.h"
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

}  // namespace
