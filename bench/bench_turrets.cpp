// Cost of one frame of a firefight with turrets: the squad's firefight of
// ten soldiers under stay-and-attack against 50 zombies, every kill replaced
// 450 pixels out on the east side, with and without 20 turrets of every kind
// standing in a column between the soldiers and the zombies, firing. Nobody runs dry:
// the turrets' rounds and the soldiers' life and rounds are kept topped up.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/turret_heads.h"
#include "squad_scene.h"

namespace {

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
  bench_scene::SquadScene scene("turrets-" + std::to_string(state.range(0)),
                                object_compcontrol::kStayAndAttack);
  eng::World& w = scene.w();
  if (turrets) {
    // A column across the east side, facing the zombies' way in.
    int n = 0;
    for (const char* kind : kTurrets) {
      eng::Instance* t = w.create(eng::Kinds::find(kind), bench_scene::SquadScene::kMidX + 200,
                                  bench_scene::SquadScene::kMidY - 340 + 35.0 * n++);
      t->image_angle = 0;
      t->set_direction(0);
      battle::set_field_named(*t, "placed", 1);
    }
  }
  // Set down, the rotating turrets make their heads on their next step.
  w.run_frame();
  w.run_frame();
  std::vector<items::TurretHead*> heads;
  std::vector<items::FixedTurret*> fixed;
  for (eng::Instance* in : w.instances()) {
    if (auto* h = dynamic_cast<items::TurretHead*>(in)) heads.push_back(h);
    if (auto* t = dynamic_cast<items::FixedTurret*>(in)) fixed.push_back(t);
  }
  double shots = 0;
  const auto play_frame = [&] {
    for (items::TurretHead* h : heads) {
      shots += 1e6 - h->ammo;
      h->ammo = 1e6;
    }
    for (items::FixedTurret* t : fixed) {
      shots += 1e6 - t->rounds;
      t->rounds = 1e6;
    }
    scene.play_frame();
  };
  for (int i = 0; i < 900; ++i) play_frame();
  scene.reset_counts();
  shots = 0;
  for (auto _ : state) play_frame();
  const double frames = static_cast<double>(scene.frames);
  state.SetItemsProcessed(state.iterations());
  state.counters["turrets"] = static_cast<double>(heads.size() + fixed.size());
  state.counters["instances"] = static_cast<double>(w.instance_count());
  state.counters["areas"] = static_cast<double>(battle::all_named(w, "o_miniradius").size() +
                                                battle::all_named(w, "o_PoisionMineRadius").size());
  state.counters["kills_per_frame"] = scene.kills / frames;
  state.counters["turret_shots_per_frame"] = shots / frames;
}
BENCHMARK(BM_TurretFirefight)->ArgName("turrets")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
