// Cost of one frame of a firefight with turrets: the squad's firefight of
// ten soldiers under stay-and-attack against 50 zombies, every kill replaced
// 450 pixels out on the east side, with and without 20 turrets of every kind
// standing in a column between the soldiers and the zombies, firing. Nobody runs dry:
// the turrets' rounds and the soldiers' life and rounds are kept topped up.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/game/game.h"
#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_command.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/turret_heads.h"

namespace {

namespace fs = std::filesystem;

// Twelve rotating turrets and eight fixed ones.
constexpr const char* kTurrets[] = {
    "object_item_turrent",        "object_item_spturrent",    "object_item_arrturrent",
    "object_item_homturrent",     "object_item_turrent",      "object_item_spturrent",
    "object_item_arrturrent",     "object_item_homturrent",   "object_item_turrent",
    "object_item_spturrent",      "object_item_arrturrent",   "object_item_homturrent",
    "object_item_miniturrent",    "object_item_lazerturrent", "object_item_fireturrent",
    "object_item_poisionturrent", "object_item_smartturrent", "object_item_lazerturrent",
    "object_item_fireturrent",    "object_item_smartturrent"};

void BM_TurretFirefight(benchmark::State& state) {
  using namespace battle;
  const bool turrets = state.range(0) != 0;
  const fs::path dir =
      fs::temp_directory_path() /
      ("colony-bench-turrets-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
  fs::create_directories(dir);
  auto world = game::make_world();
  eng::World& w = *world;
  w.set_data_dir(eng::DataDir(dir));
  w.random().set_fixed_seed(1);
  w.start(eng::Rooms::find("rm_level01"));
  w.run_frame();
  w.each<o_dayframe>([](o_dayframe& d) { d.destroy(); });
  w.each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  o_daysystem& days = *w.first<o_daysystem>();
  eng::Random r(7);
  constexpr double kMidX = 800, kMidY = 1000;
  const auto around = [&](double radius, double angle) {
    return std::pair{kMidX + eng::lengthdir_x(radius, angle),
                     kMidY + eng::lengthdir_y(radius, angle)};
  };
  while (w.count<object_sol_idle>() < 10) w.create<object_sol_idle>(0, 0);
  int n = 0;
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    const auto [x, y] = around(80, 36.0 * n++);
    s->move_to(x, y);
    s->machineammo = s->shotgunammo = s->sniperammo = s->handgunammo = 1e6;
  }
  if (turrets) {
    // A column across the east side, facing the zombies' way in.
    n = 0;
    for (const char* kind : kTurrets) {
      eng::Instance* t = w.create(eng::Kinds::find(kind), kMidX + 200, kMidY - 340 + 35.0 * n++);
      t->image_angle = 0;
      t->set_direction(0);
      battle::set_field_named(*t, "placed", 1);
    }
  }
  const auto new_zombie = [&] {
    const auto [x, y] = around(450, r.real(-70, 70));
    w.create<o_z01_idle>(x, y);
  };
  for (int i = 0; i < 50; ++i) new_zombie();
  w.first<object_compcontrol>()->command = object_compcontrol::kStayAndAttack;
  // Set down, the rotating turrets make their heads on their next step.
  w.run_frame();
  w.run_frame();
  std::vector<items::TurretHead*> heads;
  std::vector<items::FixedTurret*> fixed;
  for (eng::Instance* in : w.instances()) {
    if (auto* h = dynamic_cast<items::TurretHead*>(in)) heads.push_back(h);
    if (auto* t = dynamic_cast<items::FixedTurret*>(in)) fixed.push_back(t);
  }
  long frame = 0;
  double kills = 0, shots = 0;
  const auto play_frame = [&] {
    days.zcreate = 0;  // none of the day's own
    days.fullz = 1e9;  // and the day never runs out
    ++frame;
    for (object_sol_idle* s : w.all<object_sol_idle>()) s->life = 100;
    for (items::TurretHead* h : heads) {
      shots += 1e6 - h->ammo;
      h->ammo = 1e6;
    }
    for (items::FixedTurret* t : fixed) {
      shots += 1e6 - t->rounds;
      t->rounds = 1e6;
    }
    for (; w.count<o_z01_idle>() < 50; ++kills) new_zombie();
    w.run_frame();
  };
  for (int i = 0; i < 900; ++i) play_frame();
  frame = 0;
  kills = 0;
  shots = 0;
  for (auto _ : state) play_frame();
  state.SetItemsProcessed(state.iterations());
  state.counters["turrets"] = static_cast<double>(heads.size() + fixed.size());
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["areas"] = static_cast<double>(battle::all_named(w, "o_miniradius").size() +
                                                battle::all_named(w, "o_PoisionMineRadius").size());
  state.counters["kills_per_frame"] = kills / static_cast<double>(frame);
  state.counters["turret_shots_per_frame"] = shots / static_cast<double>(frame);
  world.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_TurretFirefight)->ArgName("turrets")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
