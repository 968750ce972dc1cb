// The metal gate and door: OPEN and CLOSE through the function the OPEN
// option calls, wings and leaf held by what stands in their way, their
// wear and their end.

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/geometry.h"
#include "field.h"
#include "items/gates/gates.h"

namespace mines_test {
namespace {

using battle::o_z01_idle;
using items::o_it_metdoor;
using items::o_it_metdoorpart;
using items::o_it_metgate;
using items::o_it_metgatepart;

// A kind that comes with the touch marker's part of the game, made here
// when that part is not in yet: the door moves only while a marker stands.
class o_touchitem_gate_standin : public eng::Instance {};
eng::KindId touch_marker_kind() {
  if (const eng::KindId k = eng::Kinds::find("o_touchitem"); k != eng::kNoKind) return k;
  return eng::Kinds::add<o_touchitem_gate_standin>("o_touchitem");
}

class Gates : public Field {
 protected:
  o_it_metgate* gate(double x, double y, double angle = 0) {
    auto* g = static_cast<o_it_metgate*>(placed("o_it_metgate", x, y, angle));
    step(3);  // installs its two wings, and its first motion event has run
    return g;
  }
  o_it_metdoor* door(double x, double y, double angle = 0) {
    auto* d = static_cast<o_it_metdoor*>(placed("o_it_metdoor", x, y, angle));
    step(3);
    return d;
  }
  o_it_metgatepart* wing(o_it_metgate& g, bool right) {
    for (o_it_metgatepart* p : w().all<o_it_metgatepart>()) {
      if (p->parent == g.id() && (p->right == 1) == right) return p;
    }
    return nullptr;
  }
  o_it_metdoorpart* leaf(o_it_metdoor& d) {
    for (o_it_metdoorpart* p : w().all<o_it_metdoorpart>()) {
      if (p->parent == d.id()) return p;
    }
    return nullptr;
  }
  // The OPEN option pressed as it stands: its frame follows the state.
  void press_open(items::Openable& item) { item.open_option_pressed(item.open_option_frame()); }
  // Zombies pressing on a shut part (running top to bottom) from both
  // faces, just clear of it.
  void press(eng::Instance& part, int zombies) {
    const eng::Box b = part.bbox();
    for (int k = 0; k < zombies; ++k) {
      o_z01_idle* z = zombie(0, (b.top + b.bottom) / 2);
      const double half = (z->bbox().right - z->bbox().left) / 2;
      z->x = k % 2 ? b.left - 2 - half : b.right + 2 + half;
    }
  }
};

TEST_F(Gates, APlacedGateStandsOnItsPostsWithTwoWings80PxToEitherSide) {
  o_it_metgate* g = gate(800, 800);
  EXPECT_EQ(g->image_index, 1);
  EXPECT_EQ(g->depth, 0);
  o_it_metgatepart* r = wing(*g, true);
  o_it_metgatepart* l = wing(*g, false);
  ASSERT_TRUE(r && l);
  EXPECT_NEAR(r->y, 880, 1e-9);  // along the gate's angle - 90
  EXPECT_NEAR(l->y, 720, 1e-9);
  EXPECT_EQ(r->image_yscale, -1);
  EXPECT_EQ(l->image_yscale, 1);
}

TEST_F(Gates, OpenSwingsBothWingsOutIn18FramesAndCloseBringsThemBack) {
  o_it_metgate* g = gate(800, 800);
  EXPECT_EQ(g->open_option_frame(), 0);
  press_open(*g);
  EXPECT_EQ(g->state, 1);
  step(18);
  EXPECT_NEAR(wing(*g, false)->image_angle, 85, 1e-9);
  step();
  EXPECT_NEAR(wing(*g, true)->image_angle, -90, 1e-9);
  EXPECT_NEAR(wing(*g, false)->image_angle, 90, 1e-9);
  EXPECT_EQ(g->lockright, 0);
  EXPECT_EQ(g->lockleft, 0);
  step(5);
  EXPECT_EQ(g->state, 1) << "an open gate stays in state 1";
  EXPECT_EQ(g->open_option_frame(), 1);
  press_open(*g);
  EXPECT_EQ(g->state, 3);
  step(19);
  EXPECT_NEAR(wing(*g, true)->image_angle, 0, 1e-9);
  EXPECT_NEAR(wing(*g, false)->image_angle, 0, 1e-9);
  EXPECT_EQ(g->state, 0);
  EXPECT_EQ(g->lockright, 1);
  EXPECT_EQ(g->lockleft, 1);
}

TEST_F(Gates, ASoldierInTheRightWingsSwingHoldsItWhileTheLeftOpens) {
  o_it_metgate* g = gate(800, 800);
  o_it_metgatepart* r = wing(*g, true);
  auto* in_the_way = w().create<battle::object_sol_idle>(800, 840);
  in_the_way->x = r->bbox().right + 4 + (in_the_way->x - in_the_way->bbox().left);
  press_open(*g);
  step(25);
  EXPECT_NEAR(r->image_angle, 0, 1e-9);
  EXPECT_NEAR(wing(*g, false)->image_angle, 90, 1e-9);
  EXPECT_EQ(g->state, 1);
  in_the_way->destroy();
  step(19);
  EXPECT_NEAR(r->image_angle, -90, 1e-9) << "it goes on once the way is clear";
}

TEST_F(Gates, AWingPressedOnBothFacesLoses005AFrameAndItsGateHalfOfThat) {
  o_it_metgate* g = gate(800, 800);
  o_it_metgate* other = gate(1300, 800);
  o_it_metgatepart* r = wing(*g, true);
  press(*r, 6);
  step(3);
  const double wing_before = r->life, gate_before = g->life;
  step(10);
  EXPECT_NEAR(wing_before - r->life, 0.5, 1e-9);
  EXPECT_NEAR(gate_before - g->life, 0.25, 1e-9);
  EXPECT_EQ(other->life, 100) << "only the wing's own gate shares the wear";
}

TEST_F(Gates, BothWingsWornThroughTakeTheGateWithThemAfter2000Frames) {
  o_it_metgate* g = gate(800, 800);
  const eng::Id id = g->id();
  press(*wing(*g, true), 2);
  press(*wing(*g, false), 2);
  step(2000);
  EXPECT_TRUE(alive(id));
  step();
  EXPECT_EQ(w().count<o_it_metgatepart>(), 0);
  EXPECT_FALSE(alive(id));
}

TEST_F(Gates, AGateThatLostAWingWhileOpenShutsIntoState3WhichOpenTakesForShut) {
  o_it_metgate* g = gate(800, 800);
  press_open(*g);
  step(20);
  wing(*g, true)->destroy();
  press_open(*g);
  step(20);
  EXPECT_NEAR(wing(*g, false)->image_angle, 0, 1e-9);
  EXPECT_EQ(g->state, 3);
  EXPECT_EQ(g->open_option_frame(), 0);
  press_open(*g);
  EXPECT_EQ(g->state, 1);
  step(20);
  EXPECT_NEAR(wing(*g, false)->image_angle, 90, 1e-9);
}

TEST_F(Gates, AWingWhoseGateIsGoneActsOnNoOtherGate) {
  o_it_metgate* g = gate(800, 800);
  o_it_metgatepart* orphan = wing(*g, true);
  wing(*g, false)->destroy();
  g->destroy();
  o_it_metgate* later = gate(1300, 800);
  orphan->life = 0.05;
  press(*orphan, 2);
  step(3);
  EXPECT_EQ(w().count<o_it_metgatepart>(), 2) << "the orphan broke alone";
  EXPECT_TRUE(alive(later->id()));
  EXPECT_EQ(later->life, 100);
}

TEST_F(Gates, TakingOrDestroyingAGateRemovesOnlyItsOwnWings) {
  o_it_metgate* a = gate(800, 800);
  gate(1300, 800);
  items::remove_with_parts(*a);
  step();
  EXPECT_EQ(w().count<o_it_metgate>(), 1);
  EXPECT_EQ(w().count<o_it_metgatepart>(), 2);
}

TEST_F(Gates, TheDoorsLeafSwingsOpenOnlyWhileATouchMarkerStands) {
  const eng::KindId marker = touch_marker_kind();
  o_it_metdoor* d = door(800, 800);
  o_it_metdoorpart* l = leaf(*d);
  ASSERT_NE(l, nullptr);
  press_open(*d);
  step(5);
  EXPECT_NEAR(l->image_angle, 0, 1e-9) << "no marker, no motion";
  eng::Instance* m = w().create(marker, 800, 840);
  step(17);
  EXPECT_NEAR(l->image_angle, 85, 1e-9);
  step();
  EXPECT_NEAR(l->image_angle, 90, 1e-9);
  EXPECT_EQ(d->state, 2);
  EXPECT_EQ(d->open_option_frame(), 1);
  press_open(*d);
  step(9);
  m->destroy();
  step(10);
  EXPECT_NEAR(l->image_angle, 45, 1e-9) << "it stops in mid-swing with the marker gone";
  EXPECT_EQ(d->state, 3);
  w().create(marker, 800, 840);
  step(10);
  EXPECT_NEAR(l->image_angle, 0, 1e-9);
  EXPECT_EQ(d->state, 0);
}

// The soldier who works a door stands where its touch marker shows: his
// select ring on the door's outline, so beside the shut leaf or in its
// swing. A door facing `angle`, and every such place around it.
class WorkingTheDoor : public Gates, public ::testing::WithParamInterface<double> {
 protected:
  // Puts the selected soldier and his ring at (x, y); whether the marker
  // would show there. The door is then touched, as with the inventory open.
  bool stand_at(o_it_metdoor& d, double x, double y) {
    soldier->move_to(x, y);
    battle::object_selectring* ring = w().first<battle::object_selectring>();
    ring->move_to(x, y);
    d.touched = w().overlapping_at(d.kind(), *ring, x, y) == &d ? 1 : 0;
    return d.touched == 1;
  }
  eng::Instance* marker_on(o_it_metdoor& d) {
    return w().create(touch_marker_kind(), d.x + eng::lengthdir_x(40, d.image_angle - 90),
                      d.y + eng::lengthdir_y(40, d.image_angle - 90));
  }
};

TEST_P(WorkingTheDoor, FromWhereverItsMarkerShowsOpenSwingsTheLeafFullyOpenAndShut) {
  const double angle = GetParam();
  o_it_metdoor* d = door(800, 800, angle);
  o_it_metdoorpart* l = leaf(*d);
  eng::Instance* marker = marker_on(*d);
  int places = 0;
  for (double dx = -120; dx <= 120; dx += 6) {
    for (double dy = -120; dy <= 120; dy += 6) {
      if (!stand_at(*d, d->x + dx, d->y + dy)) continue;
      ++places;
      SCOPED_TRACE("soldier at door + (" + std::to_string(dx) + ", " + std::to_string(dy) + ")");
      press_open(*d);
      step(20);
      EXPECT_NEAR(l->image_angle, angle + 90, 1e-9);
      EXPECT_EQ(d->state, 2);
      press_open(*d);
      step(20);
      EXPECT_NEAR(l->image_angle, angle, 1e-9);
      EXPECT_EQ(d->state, 0);
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(places, 20);
  marker->destroy();
}

TEST_P(WorkingTheDoor, AZombieOrAnotherSoldierInTheSwingStillHoldsTheLeaf) {
  const double angle = GetParam();
  o_it_metdoor* d = door(800, 800, angle);
  o_it_metdoorpart* l = leaf(*d);
  marker_on(*d);
  // The worker beside the hinge, clear of the swing; the other halfway
  // along the swing's arc, 60 px out.
  ASSERT_TRUE(stand_at(*d, d->x + eng::lengthdir_x(16, angle + 180),
                       d->y + eng::lengthdir_y(16, angle + 180)));
  const double mid = angle - 45;
  const double bx = d->x + eng::lengthdir_x(60, mid), by = d->y + eng::lengthdir_y(60, mid);
  for (const bool zombie_in_the_way : {true, false}) {
    SCOPED_TRACE(zombie_in_the_way ? "a zombie" : "another soldier");
    eng::Instance* other =
        zombie_in_the_way
            ? static_cast<eng::Instance*>(zombie(bx, by))
            : static_cast<eng::Instance*>(w().create<battle::object_sol_idle>(bx, by));
    press_open(*d);
    step(20);
    EXPECT_LT(l->image_angle, angle + 90 - 1);
    EXPECT_EQ(d->state, 1);
    other->destroy();
    step(20);
    EXPECT_NEAR(l->image_angle, angle + 90, 1e-9) << "on once the way is clear";
    press_open(*d);
    step(20);
    ASSERT_NEAR(l->image_angle, angle, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, WorkingTheDoor, ::testing::Values(0.0, 65.0, 180.0),
                         [](const auto& row) { return std::to_string(int(row.param)); });

// A zombie standing past the end of the leaf's swing, on a door facing 0:
// 36 px from the hinge it is within 20 px of the leaf's way, 48 px out it
// is not.
struct LeafBlocker {
  const char* name;
  bool closing;
  double dx, dy;
  bool holds;
};
void PrintTo(const LeafBlocker& row, std::ostream* os) { *os << row.name; }

class DoorClearance : public Gates, public ::testing::WithParamInterface<LeafBlocker> {};

TEST_P(DoorClearance, AZombieWithin20PxOfTheLeafsWayHoldsItAndOneFartherOffDoesNot) {
  const LeafBlocker& row = GetParam();
  o_it_metdoor* d = door(800, 800);
  o_it_metdoorpart* l = leaf(*d);
  w().create(touch_marker_kind(), 800, 840);
  if (row.closing) {
    press_open(*d);
    step(20);
    ASSERT_EQ(d->state, 2);
  }
  o_z01_idle* z = zombie(d->x + row.dx, d->y + row.dy);
  press_open(*d);
  step(25);
  const double end = row.closing ? 0 : 90;
  if (row.holds) {
    EXPECT_GT(std::abs(l->image_angle - end), 1) << "held short of the end";
    EXPECT_EQ(d->state, row.closing ? 3 : 1);
    z->destroy();
    step(20);
  }
  EXPECT_NEAR(l->image_angle, end, 1e-9);
  EXPECT_EQ(d->state, row.closing ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Gates, DoorClearance,
                         ::testing::Values(LeafBlocker{"OpeningHeld", false, 0, -36, true},
                                           LeafBlocker{"OpeningPasses", false, 0, -48, false},
                                           LeafBlocker{"ClosingHeld", true, -36, 0, true},
                                           LeafBlocker{"ClosingPasses", true, -48, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Gates, APressedLeafWearsItsDoorAsMuchAndItsEndTakesTheDoor) {
  o_it_metdoor* d = door(800, 800);
  o_it_metdoorpart* l = leaf(*d);
  const eng::Id id = d->id();
  press(*l, 3);
  step(3);
  const double before = d->life;
  step(10);
  EXPECT_NEAR(before - d->life, 0.5, 1e-9);
  EXPECT_NEAR(l->life, d->life, 1e-9);
  l->life = 0.01;
  step(2);
  EXPECT_FALSE(alive(id));
  EXPECT_EQ(w().count<o_it_metdoorpart>(), 0);
}

}  // namespace
}  // namespace mines_test
