// A day played in the colony: mines laid in a row just inside the main gate
// blow up the first zombies that come through once the gates open, and
// every kill pays the selected soldier.

#include "battle/day_flow_play.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/soldier.h"

namespace mines_test {
namespace {

TEST(AtTheGate, MinesInsideTheGateBlowUpTheFirstZombiesThrough) {
  level_test::Level level;
  level.step();
  day_flow::tap(level, day_flow::kCard);
  eng::World& w = level.w();
  const eng::KindId mine = eng::Kinds::find("object_item_mine");
  for (double y = 715; y < 900; y += 30) {
    battle::set_field_named(*w.create(mine, 1370, y), "placed", 1);
  }
  battle::object_sol_idle* selected = nullptr;
  for (battle::object_sol_idle* s : w.all<battle::object_sol_idle>()) {
    if (s->selected == 1) selected = s;
  }
  ASSERT_NE(selected, nullptr);
  const double cash = selected->cash, fullz = level.days().fullz;
  level.step(100);
  EXPECT_EQ(w.list(mine).size(), 7u) << "the zombies wait at the closed gate";
  day_flow::open_gates(level);
  ASSERT_TRUE(level.step_until([&] { return w.list(mine).size() < 7; }, 900));
  ASSERT_TRUE(level.step_until([&] { return level.days().fullz < fullz; }, 60));
  EXPECT_FALSE(battle::all_named(w, "o_minedecal").empty());
  EXPECT_EQ(selected->cash - cash, 20 * (fullz - level.days().fullz));
}

}  // namespace
}  // namespace mines_test
