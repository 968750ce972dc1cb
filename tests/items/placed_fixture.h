#pragma once

// A new game of the level with its day card tapped away and an inventory
// cell taken as selected, so that placement ghosts made at the selected
// soldier ride in front of the select ring as the placement timer leaves
// them.

#include <gtest/gtest.h>

#include <string>

#include "battle/level_harness.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace items_test {

class Placing : public ::testing::Test {
 protected:
  void SetUp() override {
    level.step();
    level.tap(392, 256);
    ASSERT_NE(ring(), nullptr);
    ASSERT_NE(soldier(), nullptr);
    level.globals().itemselected = 1;
  }

  eng::World& w() { return level.w(); }
  battle::object_selectring* ring() { return w().first<battle::object_selectring>(); }
  battle::object_sol_idle* soldier() {
    return w().at_point<battle::object_sol_idle>(ring()->x, ring()->y);
  }
  // A ghost as the placement timer makes it: at the selected soldier.
  eng::Instance* ghost(const std::string& kind) {
    const eng::KindId k = eng::Kinds::find(kind);
    EXPECT_NE(k, eng::kNoKind) << kind;
    return k == eng::kNoKind ? nullptr : w().create(k, soldier()->x, soldier()->y);
  }
  double field(eng::Instance& in, const char* name) { return battle::field_or(in, name, -1); }
  void set(eng::Instance& in, const char* name, double v) {
    ASSERT_TRUE(battle::set_field_named(in, name, v)) << in.kind_name() << "." << name;
  }
  // The player opens the inventory with a tap on INV.
  void open_inventory() {
    level.tap(battle::InvButton::kViewX, battle::InvButton::kViewY);
    level.step();
    ASSERT_EQ(w().first<battle::InvButton>()->inv_clicked, 1);
  }
  int sounds(const std::string& name) {
    int n = 0;
    for (const auto& e : w().audio().log()) n += e.name == name && e.op == "play";
    return n;
  }

  level_test::Level level;
};

}  // namespace items_test
