// A committed item installs once, on its first placed step, with its kind's
// effect; a placed item is touched by the select ring under its kind's rule.

#include <string>
#include <vector>

#include "battle/effects/effects.h"
#include "engine/core/geometry.h"
#include "engine/exact_gap.h"
#include "kind_table.h"
#include "placed_fixture.h"

namespace {

using items_test::Kind;
using items_test::kKinds;
using items_test::Placing;
using items_test::Touch;

// What an install shows and plays.
struct Effect {
  const char* name;
  // Stands for a pair: true expects two new o_Gears, false expects none.
  bool gears;
  bool dust;
  int wrench;             // ratchets heard
  // An empty string means that no further sound is checked, not that silence is expected.
  const char* sound;      // another sound, or ""
  // A name starting with "o_item_" is a body that the ghost itself turns into, keeping its id.
  // Other names are separate instances made beside the item.
  const char* leaves;     // a kind it brings, or ""
  // Read only where `dust` is true. In the other rows the value has no effect.
  eng::Colour dust_tint;  // the puff's tint
};

// GoogleTest finds this by argument lookup and prints the kind's name for a failing case in place
// of the struct's raw bytes.
void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }

constexpr eng::Colour kWhite = eng::c_white;

// One row for each kind tested, in the order of Effect's fields. The firemine row, for instance,
// expects two gears, one puff tinted red, one ratchet, no kind left behind, and makes no check for
// another sound. The table has to stay above the suite's instantiation, which reads it during
// static initialisation.
const std::vector<Effect> kEffects = {
    {"object_item_mine", true, true, 1, "", "", kWhite},
    {"object_item_tripwire", true, true, 1, "", "", kWhite},
    {"object_item_freezemine", true, false, 1, "snd_fusion1", "o_FreezeSmoke", kWhite},
    {"object_item_poisionmine", true, false, 1, "", "o_PoisionSmoke", kWhite},
    {"object_item_blademine", true, true, 1, "", "", eng::c_black},
    {"object_item_firemine", true, true, 1, "", "", eng::c_red},
    {"object_item_woodspike", true, false, 1, "", "", kWhite},
    {"o_it_cemwall", true, false, 1, "", "", kWhite},
    {"o_it_metgate", true, false, 1, "", "", kWhite},
    {"o_it_metdoor", true, false, 1, "", "", kWhite},
    {"object_item_turrent", true, true, 1, "snd_machinesettle", "o_item_turbody", kWhite},
    {"object_item_spturrent", true, true, 1, "snd_machinesettle", "o_item_spturbody", kWhite},
    {"object_item_arrturrent", true, true, 1, "snd_machinesettle", "o_item_arrturbody", kWhite},
    {"object_item_homturrent", true, true, 1, "snd_machinesettle", "o_item_hoturbody", kWhite},
    {"object_item_miniturrent", true, true, 1, "", "", kWhite},
    {"object_item_smartturrent", true, true, 0, "snd_smartTurr", "", kWhite},
    {"object_it_gas", true, true, 1, "", "", kWhite},
    {"object_it_C4", true, true, 1, "", "", kWhite},
    {"object_it_FireRocket", true, true, 0, "", "", kWhite},
    {"object_it_DemoStick", true, false, 0, "", "", kWhite},
    {"object_it_DemoDetonator", true, false, 0, "", "", kWhite},
    {"object_it_DemoWire", true, false, 0, "", "", kWhite},
    {"object_it_GunPowder", false, true, 0, "", "", kWhite},
    {"object_item_droidbug", false, false, 0, "", "", kWhite},
    {"object_item_guardbug", false, false, 0, "", "", kWhite},
    {"o_it_sawfan", true, true, 0, "snd_sniperfire", "", kWhite},
    {"o_SoldierRecTicket", false, false, 0, "snd_smartTurr", "o_msprk01", kWhite},
    {"o_it_handamo", false, false, 0, "", "", kWhite},
    {"o_it_cash", false, false, 0, "", "", kWhite},
};

// Links the two tables by name. A kind in kEffects that keeps its own kind after the install needs
// a row of the same name in kKinds, or its flag comes back as an empty string.
const char* flag_of(const std::string& kind) {
  for (const Kind& k : kKinds) {
    if (kind == k.name) return k.flag;
  }
  return "";
}

class Installs : public Placing, public ::testing::WithParamInterface<Effect> {
 protected:
  int count(const char* kind) {
    const eng::KindId k = eng::Kinds::find(kind);
    // A name that is not registered counts as 0, so its list is not asked for under an invalid id.
    return k == eng::kNoKind ? 0 : static_cast<int>(w().list(k).size());
  }
};

TEST_P(Installs, OnceOnTheFirstPlacedStepWithItsKindsEffect) {
  const Effect& e = GetParam();
  eng::Instance* item = ghost(e.name);
  level.step();
  // Counts taken just before the commit. The assertions compare differences, so whatever the new
  // game or the ghost brought earlier does not matter.
  const int gears = count("o_Gears"), dust = count("o_buls01"), wrench = sounds("snd_Wrench");
  const int other = *e.sound ? sounds(e.sound) : 0;
  const int left = *e.leaves ? count(e.leaves) : 0;
  const eng::Id id = item->id();
  set(*item, "placed", 1);  // as PLACE commits it
  level.step();

  // Looked up again by id, which also proves that the install kept the instance alive under the
  // same id even where its kind changed.
  item = w().get(id);
  ASSERT_NE(item, nullptr);
  // A ghost that became a body is recognised by its new kind name. The others keep their kind and
  // show the install through their flag.
  if (std::string(e.leaves).starts_with("o_item_")) {
    EXPECT_EQ(item->kind_name(), e.leaves) << "the ghost became its body";
  } else {
    EXPECT_EQ(field(*item, flag_of(e.name)), 1) << "the install flag";
  }
  EXPECT_EQ(count("o_Gears") - gears, e.gears ? 2 : 0);
  EXPECT_EQ(count("o_buls01") - dust, e.dust ? 1 : 0);
  EXPECT_EQ(sounds("snd_Wrench") - wrench, e.wrench);
  if (*e.sound) {
    EXPECT_EQ(sounds(e.sound) - other, 1) << e.sound;
  }
  if (*e.leaves) {
    // For a turret this counts the converted instance itself, which joins the list of its new
    // kind. For the smoke kinds it counts a new instance.
    EXPECT_EQ(count(e.leaves) - left, 1) << e.leaves;
  }
  if (e.dust) {
    // The newest puff is the last in the list, so back() is the one this install made.
    EXPECT_EQ(w().list(eng::kind_id<battle::o_buls01>()).back()->image_blend, e.dust_tint);
  }

  // Once only.
  level.step(5);
  // The gears live for 50 frames, so the first pair is still there after these five steps. A
  // second install would show as four gears and a further ratchet.
  EXPECT_EQ(count("o_Gears") - gears, e.gears ? 2 : 0);
  EXPECT_EQ(sounds("snd_Wrench") - wrench, e.wrench);
}

INSTANTIATE_TEST_SUITE_P(PlacedKinds, Installs, ::testing::ValuesIn(kEffects),
                         [](const auto& p) { return std::string(p.param.name); });

// Follows one pair of gears through its life, counting frames from the placed step that made them.
TEST_F(Placing, TheGearsStandUpRightOfTheItemTurnOppositeWaysAndGoAfter50Frames) {
  eng::Instance* mine = ghost("object_item_mine");
  level.step();
  set(*mine, "placed", 1);
  level.step();
  const auto gears = w().list(eng::Kinds::find("o_Gears"));
  ASSERT_EQ(gears.size(), 2u);
  // The order in the list is the order of making: the gear that turns clockwise comes first.
  eng::Instance& right = *gears[0];
  eng::Instance& left = *gears[1];
  EXPECT_EQ(right.x, mine->x + 20);
  EXPECT_EQ(right.y, mine->y - 30);
  EXPECT_NEAR(right.image_xscale, 0.3, 1e-9);
  EXPECT_EQ(left.x, mine->x + 37);
  EXPECT_EQ(left.y, mine->y - 7);
  EXPECT_NEAR(left.image_yscale, 0.2, 1e-9);
  const double r0 = right.image_angle, l0 = left.image_angle;
  level.step();
  // Angles grow anticlockwise, so turning clockwise by 4 degrees a frame lowers the angle.
  EXPECT_EQ(right.image_angle, r0 - 4) << "\"Right\" turns clockwise";
  EXPECT_EQ(left.image_angle, l0 + 4);
  level.step(48);  // 49 frames since they were made
  // One step for the turn and 48 more make 49, so both gears are still there. The next step is the
  // 50th and removes them, after which `right` and `left` must not be used.
  EXPECT_EQ(w().list(eng::Kinds::find("o_Gears")).size(), 2u);
  level.step();
  EXPECT_TRUE(w().list(eng::Kinds::find("o_Gears")).empty());
}

// The first turret is left standing while the second is set down. As `before` is read anew each
// time round, the first install adds 1 ratchet and the second adds 2, three in total.
TEST_F(Placing, ASecondTurretOfAKindRatchetsTwice) {
  for (int n = 1; n <= 2; ++n) {
    eng::Instance* t = ghost("object_item_turrent");
    level.step();
    const int before = sounds("snd_Wrench");
    set(*t, "placed", 1);
    level.step();
    EXPECT_EQ(sounds("snd_Wrench") - before, n);
  }
}

TEST_F(Placing, APlacedRecruitTicketBringsASoldierAndFadesAway) {
  const int soldiers = w().count<battle::object_sol_idle>();
  eng::Instance* ticket = ghost("o_SoldierRecTicket");
  level.step();
  const eng::Id id = ticket->id();
  set(*ticket, "placed", 1);
  level.step();
  EXPECT_EQ(w().count<battle::object_sol_idle>(), soldiers + 1);
  // The newest soldier is the last in the list, which picks out the recruit from those the game
  // started with.
  const battle::object_sol_idle* recruit = w().all<battle::object_sol_idle>().back();
  EXPECT_EQ(recruit->x, ticket->x);
  EXPECT_EQ(recruit->selected, 0);
  // Frames count from the step that made the soldier. Alpha is still 1 after 69, and the 70th
  // takes off the first 0.05. Nineteen more bring it to 0 at frame 89, where the ticket still
  // exists, and frame 90 removes it.
  level.step(69);
  ASSERT_NE(w().get(id), nullptr);
  EXPECT_EQ(ticket->image_alpha, 1) << "shown for 70 frames";
  level.step();
  EXPECT_NEAR(ticket->image_alpha, 0.95, 1e-9);
  level.step(19);
  ASSERT_NE(w().get(id), nullptr) << "faded out";
  level.step();
  EXPECT_EQ(w().get(id), nullptr) << "and gone, 90 frames after it made the soldier";
}

// --- touch rules ---

class Touches : public Placing, public ::testing::WithParamInterface<Kind> {
 protected:
  // A placed, installed item standing `gap` px right of the ring's box.
  eng::Instance* placed_at_gap(double gap) {
    // Starts as a ghost and is then marked placed and installed by hand, so a test of touching
    // need not go through the install first.
    eng::Instance* item = ghost(GetParam().name);
    set(*item, "placed", 1);
    set(*item, GetParam().flag, 1);
    move_to_gap(*item, gap);
    return item;
  }
  void move_to_gap(eng::Instance& item, double gap) {
    // Puts the item's left edge `gap` px beyond the ring's right edge. The bracket is the distance
    // from the item's left edge to its origin. With the ring's right edge at 100, a gap of 20 and
    // an item at x = 50 whose box starts at 42, x becomes 128 and the box starts at 120. Sharing
    // the ring's y makes the gap purely horizontal.
    const eng::Box r = ring()->bbox();
    item.move_to(r.right + gap + (item.x - item.bbox().left), ring()->y);
  }
};

// The two limits are strict, so at T itself the item keeps the state it had. With T = 20 the steps
// are 20 (untouched), 19.5 (set), 20 (kept) and 20.5 (cleared). A kHold40 kind is set in the same
// way but lets go only beyond 40.
TEST_P(Touches, SetBelowTClearedAboveItAndKeptAtExactlyT) {
  const double t = GetParam().t;
  open_inventory();
  eng::Instance* item = placed_at_gap(t);
  level.step();
  EXPECT_EQ(field(*item, "touched"), 0) << "a gap of exactly T does not set it";
  move_to_gap(*item, t - 0.5);
  level.step();
  ASSERT_EQ(field(*item, "touched"), 1);
  move_to_gap(*item, t);
  level.step();
  EXPECT_EQ(field(*item, "touched"), 1) << "nor clear it";
  // Here the two rules part: a kHold40 kind is tried at exactly 40 and has to hold, the other at
  // half a pixel past T and has to let go.
  move_to_gap(*item, GetParam().touch == Touch::kHold40 ? 40 : t + 0.5);
  level.step();
  EXPECT_EQ(field(*item, "touched"), GetParam().touch == Touch::kHold40 ? 1 : 0);
  // Beyond both limits. For a kHold40 kind this is the step that clears the touch, for the other
  // it stays cleared.
  move_to_gap(*item, 40.5);
  level.step();
  EXPECT_EQ(field(*item, "touched"), 0);
}

TEST_P(Touches, OnlyWhilePlacedAndWithTheInventoryOpen) {
  const double t = GetParam().t;
  // Already near enough to be touched, so the closed inventory is the one thing that holds it
  // back.
  eng::Instance* item = placed_at_gap(t - 0.5);
  level.step();
  EXPECT_EQ(field(*item, "touched"), 0) << "inventory closed";
  open_inventory();
  // Checked without a step of its own: opening the inventory runs the frames in which the touch is
  // set.
  EXPECT_EQ(field(*item, "touched"), 1);
  // Closing the inventory keeps it; a ghost never is.
  level.tap(battle::InvButton::kViewX, battle::InvButton::kViewY);
  level.step(2);
  EXPECT_EQ(field(*item, "touched"), 1);
  // A ghost is removed once no cell is selected, so the selection is put back before one is made.
  level.globals().itemselected = 1;
  open_inventory();
  eng::Instance* g = ghost(GetParam().name);
  level.step();
  move_to_gap(*g, 0);
  level.step();
  EXPECT_EQ(field(*g, "touched"), 0);
}

// Picks out the kinds whose touch depends on distance. Those with another rule are left out, since
// the steps around T would mean nothing for them.
std::vector<Kind> by_gap() {
  std::vector<Kind> out;
  for (const Kind& k : kKinds) {
    if (k.touch == Touch::kGap || k.touch == Touch::kHold40) out.push_back(k);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(GapRules, Touches, ::testing::ValuesIn(by_gap()),
                         [](const auto& p) { return std::string(p.param.name); });

// Both items stand at the ring's centre, so the inventory is the only difference between the two
// checks. "Always" means whether it is open or closed: distance still ends the touch, as the move
// by 300 px shows.
TEST_F(Placing, TheGateIsTouchedOnlyUnderTheRingWithTheInventoryOpenTheDetonatorAlways) {
  eng::Instance* gate = ghost("o_it_metgate");
  eng::Instance* det = ghost("object_it_DemoDetonator");
  for (eng::Instance* i : {gate, det}) {
    set(*i, "placed", 1);
    i->move_to(ring()->x, ring()->y);
  }
  level.step();
  EXPECT_EQ(field(*gate, "touched"), 0);
  EXPECT_EQ(field(*det, "touched"), 1);
  open_inventory();
  EXPECT_EQ(field(*gate, "touched"), 1);
  for (eng::Instance* i : {gate, det}) i->move_to(ring()->x + 300, ring()->y);
  level.step();
  EXPECT_EQ(field(*gate, "touched"), 0);
  EXPECT_EQ(field(*det, "touched"), 0);
}

// Given the conditions that let other kinds be touched: placed, under the ring and with the
// inventory open.
TEST_F(Placing, AGuardBotIsNeverTouched) {
  open_inventory();
  eng::Instance* bot = ghost("object_item_guardbug");
  set(*bot, "placed", 1);
  bot->move_to(ring()->x, ring()->y);
  level.step(3);
  EXPECT_EQ(field(*bot, "touched"), 0);
}

TEST_F(Placing, ATurretBodyIsTouchedWithinTwentyWhileNothingIsSelected) {
  eng::Instance* t = ghost("object_item_turrent");
  level.step();
  const eng::Id id = t->id();
  set(*t, "placed", 1);
  level.step();
  // Same id, but now of the body's kind, which has its own touch rule and needs nothing selected.
  eng::Instance* body = w().get(id);
  ASSERT_EQ(body->kind_name(), "o_item_turbody");
  open_inventory();
  body->move_to(body->x, ring()->y);
  exact_gap::put_at_gap(*body, *ring(), 19.5);
  level.step();
  EXPECT_EQ(field(*body, "touched"), 0) << "a cell is still selected";
  // Ending the selection does not remove the turret, because it is already placed. The next check
  // is at exactly 20, so that the first touch can come only from 19.5.
  level.globals().itemselected = 0;
  exact_gap::put_at_gap(*body, *ring(), 20);
  level.step();
  EXPECT_EQ(field(*body, "touched"), 0) << "a gap of exactly 20 does not set it";
  exact_gap::put_at_gap(*body, *ring(), 19.5);
  level.step();
  ASSERT_EQ(field(*body, "touched"), 1);
  exact_gap::put_at_gap(*body, *ring(), 20);
  level.step();
  EXPECT_EQ(field(*body, "touched"), 1) << "nor clear it";
  exact_gap::put_at_gap(*body, *ring(), 20.5);
  level.step();
  EXPECT_EQ(field(*body, "touched"), 0);
}

}  // namespace

namespace {

// Angle 30 and direction 200 differ on purpose, so the test can tell which of them the turret
// took. The ghost shows direction 200, and once placed it turns its direction to 30, the way its
// image points.
TEST_F(Placing, AFixedTurretSetDownFacesWhereItPointsWithItsStartRounds) {
  soldier()->image_angle = 30;
  soldier()->set_direction(200);
  // Gives the ring a frame to take over the soldier's new facing before the ghost is made.
  level.step();
  eng::Instance* t = ghost("object_item_lazerturrent");
  level.step();
  EXPECT_EQ(t->direction(), 200) << "a ghost takes the ring's direction";
  EXPECT_EQ(field(*t, "LazTurrAmmo"), 9);
  set(*t, "placed", 1);
  level.step();
  EXPECT_EQ(t->direction(), 30);
  EXPECT_EQ(t->image_angle, 30);
}

}  // namespace
