// Cost of one frame of the level with many placed items standing in the yard
// while 50 zombies chase the squad, with the inventory open and a placement
// ghost held, so that the panel's per-frame upkeep walks every placed kind.
// Run at 300 and 600 items: the cost must grow with the number of items, not
// faster.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/rules/globals.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/placeable.h"

namespace {

namespace fs = std::filesystem;

// Kinds that stand for a long while under zombie contact: the supplies, the
// slow-wearing walls and the fixed turrets.
constexpr const char* kMix[] = {"o_it_wrench",
                                "o_it_assamo",
                                "o_it_shotamo",
                                "o_it_snipamo",
                                "o_it_handamo",
                                "o_healthitem",
                                "o_it_cash",
                                "o_it_cemwall",
                                "object_item_barbedfence",
                                "object_item_miniturrent",
                                "object_item_fireturrent",
                                "object_item_smartturrent"};

void tap(eng::World& w, double vx, double vy) {
  w.input().set_finger(0, true, vx, vy);
  w.run_frame();
  w.run_frame();
  w.input().set_finger(0, false, vx, vy);
  w.run_frame();
}

void BM_PlacedItems(benchmark::State& state) {
  const long items = state.range(0);
  const fs::path dir =
      fs::temp_directory_path() / ("colony-bench-items-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "QXTutorial.ini") << "[Tutclose]\nAnswer=1\n";
  auto world = game::make_world();
  eng::World& w = *world;
  w.set_data_dir(eng::DataDir(dir));
  w.random().set_fixed_seed(1);
  w.start(eng::Rooms::find("rm_level01"));
  w.run_frame();
  tap(w, 392, 256);  // the day card
  // The fixed turrets kill zombies: keep the day from running out.
  battle::o_daysystem& days = *w.first<battle::o_daysystem>();
  const auto endless_day = [&days] {
    days.zcreate = 0;
    days.fullz = 1e9;
  };
  endless_day();

  std::vector<eng::KindId> mix;
  for (const char* name : kMix) {
    if (const eng::KindId k = eng::Kinds::find(name); k != eng::kNoKind) mix.push_back(k);
  }
  if (mix.empty()) {
    state.SkipWithError("no placed kinds in the game");
    return;
  }
  eng::Random r(7);
  for (long i = 0; i < items; ++i) {
    eng::Instance* in =
        w.create(mix[static_cast<size_t>(i) % mix.size()], r.real(260, 1350), r.real(720, 1280));
    if (items::Placeable* p = items::placeable(*in)) p->placed = 1;
  }
  while (w.count<battle::object_sol_idle>() < 10) {
    w.create<battle::object_sol_idle>(r.real(600, 1000), r.real(800, 1100));
  }
  const auto top_up_zombies = [&] {
    endless_day();
    while (w.count<battle::o_z01_idle>() < 50) {
      w.create<battle::o_z01_idle>(r.real(260, 1350), r.real(720, 1280));
    }
  };
  top_up_zombies();
  // The inventory open on the OTHER page with a wrench ghost held.
  tap(w, 736, 496);
  for (int page = 0; page < 6; ++page) {
    tap(w, 736, 448);
    for (int i = 0; i < 5; ++i) w.run_frame();
  }
  battle::object_sol_idle* s = nullptr;
  for (battle::object_sol_idle* c : w.all<battle::object_sol_idle>()) {
    if (c->selected == 1) s = c;
  }
  if (s) s->wrench = 1000;
  tap(w, 736, 52);
  const bool holding = battle::globals(w).itemselected == 1;

  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      for (battle::object_sol_idle* c : w.all<battle::object_sol_idle>()) {
        if (c->selected != 1) {
          c->motion_set(eng::point_direction(c->x, c->y, 800, 1000) + r.real(-60, 60), 2.5);
        }
        c->life = 100;
      }
    }
    top_up_zombies();
    w.run_frame();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["placed"] = static_cast<double>(items);
  state.counters["holding_ghost"] = holding ? 1 : 0;
  state.counters["instances"] = static_cast<double>(w.instance_count());
  world.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_PlacedItems)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
