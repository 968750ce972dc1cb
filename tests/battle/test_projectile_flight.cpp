// Each soldier's projectile flies at its own speed for exactly its lifetime,
// in open ground where nothing stops it.

#include <array>

#include "battle/rules/collision_classes.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "combat_fixture.h"

namespace {

using namespace battle;
using combat_test::Combat;

struct Flight {
  const char* kind;
  double speed;
  int lifetime;
};

// From the rules' projectile table.
constexpr std::array<Flight, 4> kFlights = {{
    {"o_assaultbullet", 20, 50},
    {"o_shotbullet", 30, 30},
    {"o_sniperbullet", 50, 70},
    {"o_hgunbullet", 30, 50},
}};

class ProjectileFlight : public Combat {
 protected:
  // No wall, gate or door anywhere, and the soldier at the room's left edge
  // facing right, so every projectile has open ground for its whole flight.
  object_sol_idle* open_ground() {
    w().each<o_wallcoll>([](eng::Instance& i) { i.destroy(); });
    w().each<object_colonygate>([](eng::Instance& i) { i.destroy(); });
    w().each<o_doorcoll>([](eng::Instance& i) { i.destroy(); });
    object_sol_idle* s = selected();
    s->move_to(100, 800);
    s->image_angle = 0;
    return s;
  }
};

TEST_F(ProjectileFlight, EachFliesAtItsSpeedUntilItsLifetimeEnds) {
  for (const Flight& f : kFlights) {
    SCOPED_TRACE(f.kind);
    object_sol_idle* s = open_ground();
    eng::Instance* p = w().create(eng::Kinds::find(f.kind), s->x, s->y);
    const eng::Id id = p->id();
    step();
    ASSERT_NE(w().get(id), nullptr);
    EXPECT_EQ(w().get(id)->speed(), f.speed);
    step(f.lifetime - 2);
    ASSERT_NE(w().get(id), nullptr) << "still flying a frame before its lifetime ends";
    step();
    EXPECT_EQ(w().get(id), nullptr) << "gone when its lifetime ends";
  }
}

}  // namespace
