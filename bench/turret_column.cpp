/*
 * Sets up twenty turrets by kind name and counts their shots through the rounds missing at each
 * top-up. The constructor must run the world before it can gather the heads and fixed turrets;
 * refill then works on those stored pointers, so the turrets have to outlive its use.
 */
#include "turret_column.h"

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"

namespace bench {
namespace {

constexpr double kRounds = 1e6;

// Twelve rotating turrets and eight fixed ones.
constexpr const char* kTurrets[] = {
    "object_item_turrent",        "object_item_spturrent",    "object_item_arrturrent",
    "object_item_homturrent",     "object_item_turrent",      "object_item_spturrent",
    "object_item_arrturrent",     "object_item_homturrent",   "object_item_turrent",
    "object_item_spturrent",      "object_item_arrturrent",   "object_item_homturrent",
    "object_item_miniturrent",    "object_item_lazerturrent", "object_item_fireturrent",
    "object_item_poisionturrent", "object_item_smartturrent", "object_item_lazerturrent",
    "object_item_fireturrent",    "object_item_smartturrent"};

}  // namespace

TurretColumn::TurretColumn(eng::World& w, double x, double top) {
  int n = 0;
  for (const char* kind : kTurrets) {
    // Spaced 35 pixels apart, so the twentieth stands 665 below the top.
    eng::Instance* t = w.create(eng::Kinds::find(kind), x, top + 35.0 * n++);
    t->image_angle = 0;
    t->set_direction(0);
    battle::set_field_named(*t, "placed", 1);
  }
  // Set down, the rotating turrets make their heads on their next step.
  w.run_frame();
  w.run_frame();
  // Collected only now, because the heads did not exist when the turrets were created.
  for (eng::Instance* in : w.instances()) {
    if (auto* h = dynamic_cast<items::TurretHead*>(in)) heads_.push_back(h);
    if (auto* t = dynamic_cast<items::FixedTurret*>(in)) fixed_.push_back(t);
  }
  // Sets the starting rounds; the returned count is dropped, as it measures no shots.
  refill();
}

double TurretColumn::refill() {
  double fired = 0;
  for (items::TurretHead* h : heads_) {
    // With 999997 rounds left, for example, this adds 3.
    fired += kRounds - h->ammo;
    h->ammo = kRounds;
  }
  for (items::FixedTurret* t : fixed_) {
    fired += kRounds - t->rounds;
    t->rounds = kRounds;
  }
  return fired;
}

}  // namespace bench
