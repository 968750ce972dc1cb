#pragma once

// A bare field for the ground items: the zombie controller, the rules table
// and a day cycle that counts the kills, one soldier under the select ring
// far off (the zombie pass runs only while a soldier exists, and the kills
// pay him), and zombies that stand where they are put.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/horde/zombie_ai.h"
#include "battle/level_harness.h"
#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace mines_test {

inline constexpr double kSoldierX = 1800, kSoldierY = 1800;

class Field : public ::testing::Test {
 protected:
  void SetUp() override {
    game::register_game();
    eng::Rooms::add(
        {.name = "ground_field", .width = 2000, .height = 2000, .build = [](eng::World& w) {
           w.create<battle::o_daysystem>(0, 0);
           w.create<battle::o_zcontroller>(0, 0);
           w.create<battle::o_items_control>(0, 0);
         }});
    level = std::make_unique<level_test::Level>(false);
    w().start(eng::Rooms::find("ground_field"));
    days().fullz = 100;
    soldier = w().create<battle::object_sol_idle>(kSoldierX, kSoldierY);
    soldier->selected = 1;
    w().create<battle::object_selectring>(kSoldierX, kSoldierY);
  }

  eng::World& w() { return level->w(); }
  battle::o_daysystem& days() { return *w().first<battle::o_daysystem>(); }
  void step(int n = 1) { level->step(n); }

  // A zombie that stands still where it is put, facing `facing`.
  battle::o_z01_idle* zombie(double x, double y, double facing = 0) {
    auto* z = w().create<battle::o_z01_idle>(x, y);
    z->state = "Standing";
    z->image_angle = facing;
    return z;
  }
  // A placed item of the kind, as PLACE leaves it, facing `angle`.
  eng::Instance* placed(const std::string& kind, double x, double y, double angle = 0) {
    const eng::KindId k = eng::Kinds::find(kind);
    EXPECT_NE(k, eng::kNoKind) << kind;
    eng::Instance* in = w().create(k, x, y);
    in->image_angle = angle;
    EXPECT_TRUE(battle::set_field_named(*in, "placed", 1)) << kind;
    return in;
  }
  double field(eng::Instance& in, const char* name) { return battle::field_or(in, name, -1); }
  int count(const std::string& kind) {
    return static_cast<int>(battle::all_named(w(), kind).size());
  }
  bool alive(eng::Id id) { return w().get(id) != nullptr; }

  std::unique_ptr<level_test::Level> level;
  battle::object_sol_idle* soldier = nullptr;
};

}  // namespace mines_test
