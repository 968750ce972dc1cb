// A finger held on a zombie that stands on a placed item which takes presses:
// an item with no use for the press (the detonator, while the soldier stands
// elsewhere) lets it aim and fire as on open ground; one that answers it
// keeps it, and the soldier holds his fire.

#include <ostream>
#include <string>
#include <vector>

#include "battle/horde/zombie.h"
#include "explosives_fixture.h"

namespace {

using explosives_test::Explosives;

constexpr double kSpotX = 1318, kSpotY = 694;  // open ground, far from the soldier

struct PressRow {
  const char* kind;
  bool fires;
  const char* answer;  // what the item made of the press, when it kept it
};
void PrintTo(const PressRow& row, std::ostream* os) { *os << row.kind; }

class PressOnPlacedItem : public Explosives, public ::testing::WithParamInterface<PressRow> {
 protected:
  eng::Instance* place(const std::string& kind) {
    if (kind == "o_Slotmachine_Colony") {  // the colony's own, moved under the zombie
      eng::Instance* machine = battle::first_named(w(), kind);
      if (machine) machine->move_to(kSpotX, kSpotY);
      return machine;
    }
    return put(kind, kSpotX, kSpotY);
  }
};

TEST_P(PressOnPlacedItem, AimsAndFiresUnlessTheItemAnswersThePress) {
  const PressRow& row = GetParam();
  ASSERT_NE(place(row.kind), nullptr);
  battle::o_z01_idle* z = w().create<battle::o_z01_idle>(kSpotX, kSpotY);
  z->set_status(&battle::o_z01_idle::Frozen);
  z->alarm[battle::o_z01_idle::kFreezeTimer] = 100000;
  z->zomb01health = 1e9;
  level.step();
  battle::object_sol_idle* s = soldier();
  ASSERT_GT(eng::point_distance(s->x, s->y, kSpotX, kSpotY), 150) << "the soldier stands far off";
  const double rounds = s->machineammo;
  level.finger_down(vx(kSpotX), vy(kSpotY));
  level.step(16);
  level.finger_up();
  level.step();
  if (row.fires) {
    EXPECT_LT(s->machineammo, rounds) << row.kind;
  } else {
    EXPECT_EQ(s->machineammo, rounds) << row.kind;
    EXPECT_TRUE(battle::exists_named(w(), row.answer)) << row.kind << " answered the press";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PressOnPlacedItem,
                         ::testing::Values(PressRow{"object_it_DemoDetonator", true, ""},
                                           // The domino button sets the chain off from anywhere.
                                           PressRow{"object_it_DominoC4", false, "o_mineradius"},
                                           // Before the gates open it opens its screen.
                                           PressRow{"o_Slotmachine_Colony", false, "o_SlotBkg"}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
