#pragma once

// The level scenes that the benchmarks measure, and a per-frame clock that
// reports the median and the slow frames besides Google Benchmark's mean.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace bench {

// Times each frame of a benchmark loop; `report` adds p50, p99 and max in
// microseconds to the benchmark's counters.
class FrameClock {
 public:
  template <class F>
  void time(F&& frame) {
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    const auto t1 = std::chrono::steady_clock::now();
    us_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  void report(benchmark::State& state);
  double median() const;

 private:
  std::vector<double> us_;
};

// The level room in a data folder of its own, seeded, with its first frame run.
class LevelScene {
 public:
  LevelScene();
  ~LevelScene();
  LevelScene(const LevelScene&) = delete;
  LevelScene& operator=(const LevelScene&) = delete;
  eng::World& w() { return *world_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<eng::World> world_;
};

// A firefight in the fight phase, `size` times the usual crowd: 10*size
// soldiers stand in rings in the yard's middle, all firing; the selected one
// drags on the fire pad, the others fire from their fire poses at the nearest
// zombie, as the squad's command has them do. Every zombie killed is replaced
// 450 pixels out on the open east side, so 50*size keep coming in; nobody
// runs out of rounds or life. With `day_spawns` the day's own zombies (of
// `day`) come through the open gate instead of the replacements.
class Firefight {
 public:
  explicit Firefight(int size, int day = 0);
  eng::World& w() { return level_.w(); }
  void play_frame();
  // Frames until the blood, bodies and brass come and go at their steady rate.
  void settle(int frames = 900) {
    for (int i = 0; i < frames; ++i) play_frame();
    frame_ = 0;
    kills_ = 0;
  }
  double kills_per_frame() const { return frame_ ? kills_ / static_cast<double>(frame_) : 0; }

 private:
  void new_zombie();
  LevelScene level_;
  eng::Random r_{7};
  int size_;
  bool day_spawns_;
  long frame_ = 0;
  double kills_ = 0;
};

// Adds the instance counts of the scene to the benchmark's counters.
void count_scene(benchmark::State& state, eng::World& w);

}  // namespace bench
