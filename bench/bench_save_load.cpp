// Cost of the frame that loads a saved game, and the size of the file: the
// largest colony that play can build (ten soldiers holding millions of every
// item, the most zombies that are ever alive, and `items` placed items of
// every placed kind), and files at the loader's size limit made of such a
// colony followed by tiny sections that no kind reads.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/game.h"
#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/placed_sections.h"
#include "save/save_game.h"
#include "save/storage.h"

namespace {

namespace fs = std::filesystem;
using battle::o_z01_idle;
using battle::object_sol_idle;

class DataFolder {
 public:
  DataFolder() {
    static std::atomic<int> serial{0};
    dir_ = fs::temp_directory_path() /
           ("colony-bench-load-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
  }
  ~DataFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

std::unique_ptr<eng::World> enter_level(const fs::path& dir) {
  auto w = game::make_world();
  w->set_data_dir(eng::DataDir(dir));
  w->random().set_fixed_seed(1);
  w->start(eng::Rooms::find("rm_level01"));
  return w;
}

// Numbers as long as their text gets: places and turns that motion left at
// no round value, and counts in the millions.
double long_number(int i) { return 1000.0 / 7.0 + i * (1.0 / 3.0); }

// Saves the largest colony into `dir` (the save file and the day file).
void save_biggest_colony(const fs::path& dir, int items_per_kind) {
  auto world = enter_level(dir);
  eng::World& w = *world;
  w.run_frame();
  while (w.count<object_sol_idle>() < 10) w.create<object_sol_idle>(700, 820);
  int n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    s->move_to(600 + long_number(n), 700 + long_number(n + 1));
    s->set_direction(long_number(n++));
    s->cash = 1234567.125;
    for (double object_sol_idle::*count :
         {&object_sol_idle::mine, &object_sol_idle::gas, &object_sol_idle::machineammo}) {
      s->*count = 7654321;
    }
  }
  while (w.count<o_z01_idle>() < battle::kMaxZombiesAlive) {
    o_z01_idle* z = w.create<o_z01_idle>(1700 + long_number(n), 500 + long_number(n + 1));
    z->set_direction(long_number(n++));
    z->image_angle = long_number(n);
  }
  for (const save::PlacedSection& p : save::placed_sections()) {
    const eng::KindId k = eng::Kinds::find(p.kind);
    if (k == eng::kNoKind) continue;
    for (int i = 0; i < items_per_kind; ++i) {
      eng::Instance* in = w.create(k, 300 + long_number(n), 400 + long_number(n + 1));
      in->image_angle = long_number(n++);
      in->set_direction(long_number(n));
    }
  }
  save::scr_save(w);
}

// Sections that no kind reads, each a line of its own and a key.
void append_unread_sections(const fs::path& file, std::size_t up_to) {
  const std::size_t room = up_to - fs::file_size(file);
  std::string filler;
  filler.reserve(room);
  for (long i = 0; filler.size() + 32 < room; ++i) {
    filler += "[x" + std::to_string(i) + "]\nk=1\n";
  }
  std::ofstream(file, std::ios::app) << filler;
}

// The frame in which the level is entered and the file loaded.
void time_the_load(benchmark::State& state, const fs::path& dir) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = enter_level(dir);
    state.ResumeTiming();
    w->run_frame();
    state.PauseTiming();
    if (w->ended()) state.SkipWithError(("refused: " + w->end_reason()).c_str());
    w.reset();
    state.ResumeTiming();
  }
  state.counters["file_KB"] = static_cast<double>(fs::file_size(dir / save::kSaveFile)) / 1024;
}

void BM_LoadBiggestColony(benchmark::State& state) {
  DataFolder folder;
  save_biggest_colony(folder.dir(), static_cast<int>(state.range(0)));
  time_the_load(state, folder.dir());
}
BENCHMARK(BM_LoadBiggestColony)
    ->ArgName("items_per_kind")
    ->Arg(0)
    ->Arg(10)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);

// The largest file the loader reads, nearly all of it sections that no kind
// reads: the most text one frame has to go through.
void BM_LoadFileAtTheLimit(benchmark::State& state) {
  DataFolder folder;
  save_biggest_colony(folder.dir(), 10);
  append_unread_sections(folder.dir() / save::kSaveFile, save::kLargestSaveFile);
  time_the_load(state, folder.dir());
}
BENCHMARK(BM_LoadFileAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
