// The rotating turrets: the marker on the body, the options by the rounds in
// the head, TAKE and DESTROY judged by whether the head still holds its
// start amount, and DESTROY alone once it has run dry.

#include "options_fixture.h"

namespace options_test {
namespace {

struct TurretRow {
  const char* kind;
  const char* body;
  const char* head;
  const char* rounds;
  double left;  // rounds in the head
  const char* offered;
  const char* press;
  double count = 0;  // the kind's count afterwards, from 0
  double cash = 0;
  bool left_standing = false;
  int message = 0;
};

const std::vector<TurretRow>& turret_rows() {
  static const std::vector<TurretRow> r = {
      {"Turret", "o_item_turbody", "o_item_turhead", "ta", 200, "TAKE DESTROY", "DESTROY", 0, 1000,
       false, 12},
      {"Turret", "o_item_turbody", "o_item_turhead", "ta", 199, "TAKE DESTROY", "DESTROY", 0, 0,
       false, 7},
      // Given back only as bought: a turret that has fired would come back
      // full.
      {"Turret", "o_item_turbody", "o_item_turhead", "ta", 200, "TAKE DESTROY", "TAKE", 1, 0, false,
       8},
      {"SpearTurret", "o_item_spturbody", "o_item_spturhead", "sa", 150, "TAKE DESTROY", "TAKE", 0,
       0, true, 5},
      {"ArrowTurret", "o_item_arrturbody", "o_item_arrturhead", "aa", 0, "DESTROY", "DESTROY", 0, 0,
       false, 7},
      {"HomingTurret", "o_item_hoturbody", "o_item_hoturhead", "ha", 100, "TAKE DESTROY", "DESTROY",
       0, 1500, false, 12},
  };
  return r;
}

class TurretOptions : public Options, public ::testing::WithParamInterface<size_t> {};

TEST_P(TurretOptions, TheHeadsRoundsDecideWhatIsOfferedAndPaid) {
  const TurretRow& r = turret_rows()[GetParam()];
  const ItemKind& k = *inventory::find_kind(r.kind);
  stand_in(r.head, {{r.rounds, 0}});
  battle::object_sol_idle* s = selected();
  k.count_of(*s) = 0;
  const double cash = s->cash = 500;
  eng::Instance* body = put(r.body);
  ASSERT_NE(body, nullptr);
  step();  // a body makes its own head where the turrets act
  eng::Instance* head = nullptr;
  for (eng::Instance* h : battle::all_named(w(), r.head)) {
    if (h->x == body->x && h->y == body->y) head = h;
  }
  if (!head) head = put(r.head);
  ASSERT_TRUE(battle::set_field_named(*head, r.rounds, r.left));
  const eng::Id body_id = body->id(), head_id = head->id();
  open_inventory();
  step();
  ASSERT_EQ(markers(), 1);
  EXPECT_EQ(marker()->x, body->x);
  EXPECT_EQ(offered(), r.offered);

  clear_popups();
  const bool take = std::string(r.press) == "TAKE";
  press_button(take ? kTakeX : kDestroyX, take ? kTakeY : kDestroyY);
  EXPECT_EQ(k.count_of(*s), r.count);
  EXPECT_EQ(s->cash - cash, r.cash);
  EXPECT_EQ(w().get(body_id) != nullptr, r.left_standing);
  EXPECT_EQ(w().get(head_id) != nullptr, r.left_standing);
  EXPECT_EQ(popup(), r.message);
}

INSTANTIATE_TEST_SUITE_P(RotatingTurrets, TurretOptions,
                         ::testing::Range<size_t>(0, turret_rows().size()));

}  // namespace
}  // namespace options_test
