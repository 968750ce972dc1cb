// A long fight: the firefight of ten soldiers against fifty zombies, every
// kill replaced, with a column of turrets firing, for 150,000 frames (about
// 80 minutes of play). What the game keeps must not grow with the minutes
// played, nor must a frame's cost. At 10k, 50k and 150k frames the counters
// give the heap in use and the resident memory (MB), the median frame of the
// stretch before (us), the sound calls recorded, the room the timer wheel and
// the spatial grid hold (entries), and the instances.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <string>

#include "level_scenes.h"
#include "turret_column.h"

namespace {

double resident_mb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * 4096.0 / (1 << 20);
}

// Blocks from the heap and those mapped for large requests (the instances'
// pools among them).
double heap_mb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1 << 20);
}

struct Checkpoint {
  long frame;
  double heap_mb = 0, rss_mb = 0, p50_us = 0, sounds = 0, timer_room = 0, grid_room = 0;
  double instances = 0, kills = 0;
};

// Plays on to `cp.frame` and takes the figures there. The frame times are
// dropped before the heap is measured, so it holds the game's memory alone.
void play_to(bench::Firefight& fight, bench::TurretColumn& turrets, long& frame, Checkpoint& cp) {
  eng::World& w = fight.w();
  {
    bench::FrameClock clock;
    for (; frame < cp.frame; ++frame) {
      turrets.refill();
      clock.time([&fight] { fight.play_frame(); });
    }
    cp.p50_us = clock.median();
  }
  cp.heap_mb = heap_mb();
  cp.rss_mb = resident_mb();
  cp.sounds = static_cast<double>(w.audio().log().size());
  cp.timer_room = static_cast<double>(w.footprint().timer_entries);
  cp.grid_room = static_cast<double>(w.footprint().grid_entries);
  cp.instances = static_cast<double>(w.instance_count());
  cp.kills = fight.kills_per_frame();
}

void BM_LongFight(benchmark::State& state) {
  std::array<Checkpoint, 3> cps{{{10000}, {50000}, {150000}}};
  for (auto _ : state) {
    bench::Firefight fight(1);
    bench::TurretColumn turrets(fight.w(), 1100, 460);
    long frame = 0;
    for (Checkpoint& cp : cps) play_to(fight, turrets, frame, cp);
  }
  for (const Checkpoint& cp : cps) {
    const std::string at = "@" + std::to_string(cp.frame / 1000) + "k";
    state.counters["heap_mb" + at] = cp.heap_mb;
    state.counters["rss_mb" + at] = cp.rss_mb;
    state.counters["p50_us" + at] = cp.p50_us;
    state.counters["sounds" + at] = cp.sounds;
    state.counters["timer_room" + at] = cp.timer_room;
    state.counters["grid_room" + at] = cp.grid_room;
    state.counters["instances" + at] = cp.instances;
    state.counters["kills_per_frame" + at] = cp.kills;
  }
}
BENCHMARK(BM_LongFight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
