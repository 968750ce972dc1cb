#pragma once

// The prepared level with one soldier left (the selected one, who fires only
// when the player does), the day's own zombies held back, and the bots put
// down as PLACE leaves them. Zombies stand still, bite no one and take any
// number of hits, so what a bot does to one shows in its health.

#include <cmath>

#include "battle/day/gate_switch.h"
#include "battle/effects/effects.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/placed_stubs.h"
#include "battle/squad_fixture.h"
#include "items/bots/bots.h"

namespace bots_test {

// Open ground in the colony yard, and a stretch of the colony's east wall
// (x 1408 to 1440) with the yard on its west and open land on its east.
inline constexpr double kYardX = 800, kYardY = 1150;
inline constexpr double kWallInsideX = 1370, kWallOutsideX = 1480, kWallY = 420;
inline constexpr double kTough = 1e9;

class Bots : public squad_test::SquadCommands {
 protected:
  void SetUp() override {
    SquadCommands::SetUp();
    number(2)->destroy();
    step();
  }

  // A placed item of kind T at (x, y), committed as PLACE commits it.
  template <class T>
  T* put(double x, double y) {
    T* item = w().create<T>(x, y);
    item->placed = 1;
    return item;
  }
  // A zombie that stands still with its box `gap` px right of `of`'s box.
  battle::o_z01_idle* zombie_right_of(const eng::Instance& of, double gap) {
    battle::o_z01_idle* z = standing_zombie(of.x, of.y);
    const double left_of_origin = z->x - z->bbox().left;
    z->move_to(of.bbox().right + gap + left_of_origin, of.y);
    EXPECT_NEAR(eng::World::distance(of, *z), gap, 1e-9);
    return z;
  }
  double lost(const battle::o_z01_idle& z) { return kTough - z.zomb01health; }
  // The selected soldier and his ring moved together, so he stays selected.
  void move_selected(double x, double y) {
    battle::object_sol_idle* s = selected();
    w().first<battle::object_selectring>()->move_to(x, y);
    s->move_to(x, y);
    step();
    ASSERT_EQ(selected(), s);
  }
};

}  // namespace bots_test
