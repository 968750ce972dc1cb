// The demolition set by finger: the detonator under the soldier lights the
// connected wire under it, fire runs one wire a frame to a stick, the
// burnt wires grow back, and ten presses use the detonator up.

#include <algorithm>
#include <vector>

#include "explosives_fixture.h"

namespace {

using explosives_test::Explosives;

constexpr int kWires = 5;

class Demolition : public Explosives {
 protected:
  eng::Instance* detonator = nullptr;
  std::vector<eng::Id> wires;
  eng::Id stick = eng::noone;

  // The detonator on the ring, a line of connected wires to the right of
  // it, each overlapping the next, and a stick at the far end.
  void lay_chain() {
    const double x0 = ring()->x, y0 = ring()->y;
    detonator = put("object_it_DemoDetonator", x0, y0);
    for (int k = 0; k < kWires; ++k) {
      eng::Instance* wire = put("object_it_DemoWire", x0 + 20 + 30 * k, y0);
      wire->image_index = 1;
      wires.push_back(wire->id());
    }
    stick = put("object_it_DemoStick", x0 + 20 + 30 * (kWires - 1) + 30, y0)->id();
    level.step();
    ASSERT_TRUE(battle::exists_named(w(), "o_DetonatorCircle")) << "standing on it shows it";
  }
  void press() { press_room(detonator->x, detonator->y); }
};

TEST_F(Demolition, APressSendsFireAlongTheWiresOneAFrameToTheStick) {
  lay_chain();
  level.finger_down(vx(detonator->x), vy(detonator->y));
  level.step();  // the press
  level.finger_up();
  EXPECT_EQ(field(*detonator, "life"), 9);
  EXPECT_EQ(detonator->image_index, 1);
  // Frame 1 the detonator finds the wire, frame 2 + k wire k burns.
  std::vector<int> burnt_at(kWires, -1);
  int stick_at = -1;
  for (int f = 1; f <= 12; ++f) {
    level.step();
    for (int k = 0; k < kWires; ++k) {
      if (burnt_at[k] < 0 && gone(wires[k])) burnt_at[k] = f;
    }
    if (stick_at < 0 && gone(stick)) stick_at = f;
  }
  // Each wire but the last passes the fire on and is spent at once; the
  // last burns on, lighting the stick, which blows the frame after.
  EXPECT_EQ(burnt_at[0], 2);
  EXPECT_EQ(burnt_at[1], 3);
  EXPECT_EQ(burnt_at[3], 5);
  EXPECT_EQ(stick_at, 7);
  const int used = w().count<items::o_Used_DemoWire>();
  EXPECT_GE(used, kWires - 1);

  level.step(45);
  int back = 0;
  for (eng::Instance* wire : battle::all_named(w(), "object_it_DemoWire")) {
    back += wire->image_index == 1 && field(*wire, "placed") == 1;
  }
  EXPECT_EQ(back, kWires) << "every burnt wire grows back, connected";
}

TEST_F(Demolition, ALooseWireIsNotLitYetThePressCounts) {
  lay_chain();
  w().get(wires[0])->image_index = 0;
  press();
  level.step(12);
  EXPECT_FALSE(gone(wires[0]));
  EXPECT_FALSE(gone(stick));
  EXPECT_EQ(field(*detonator, "life"), 9);
  EXPECT_EQ(detonator->image_index, 2) << "the window closed: the wear frame";
}

TEST_F(Demolition, TheTenthPressBlowsTheDetonatorWhenItsWindowCloses) {
  detonator = put("object_it_DemoDetonator", ring()->x, ring()->y);
  level.step();
  const eng::Id id = detonator->id();
  for (int k = 1; k <= 9; ++k) {
    press();
    level.step(10);
    EXPECT_EQ(field(*detonator, "life"), 10 - k);
    EXPECT_EQ(detonator->image_index, 1 + k) << "press " << k;
  }
  level.finger_down(vx(detonator->x), vy(detonator->y));
  level.step();
  level.finger_up();
  EXPECT_EQ(field(*detonator, "life"), 0);
  EXPECT_EQ(frames_until_gone(id, 20), 11);
  EXPECT_EQ(blasts(), 1);
  EXPECT_FALSE(battle::exists_named(w(), "o_DetonatorCircle"));
}

TEST_F(Demolition, APressAwayFromTheCircleDoesNothing) {
  detonator = put("object_it_DemoDetonator", gx(), gy());
  level.step();
  ASSERT_FALSE(battle::exists_named(w(), "o_DetonatorCircle"));
  press();
  EXPECT_EQ(field(*detonator, "life"), 10);
}

// Ghosts of chain items are inert: neither fire nor blasts reach them.
TEST_F(Demolition, FireAndBlastsLeaveGhostsAlone) {
  eng::Instance* wire = put("object_it_DemoWire", gx(), gy());
  eng::Instance* powder = ghost("object_it_GunPowder");
  eng::Instance* stick_ghost = ghost("object_it_DemoStick");
  level.step();
  powder->move_to(wire->x, wire->y);
  w().create<battle::o_mineradius>(stick_ghost->x, stick_ghost->y)->alarm[0] = 30;
  items::object_it_DemoWire* lit = static_cast<items::object_it_DemoWire*>(wire);
  lit->light();
  level.step(20);
  EXPECT_TRUE(w().get(stick_ghost->id()));
  ASSERT_TRUE(w().get(powder->id()));
  EXPECT_EQ(powder->image_speed, 0) << "not caught";
}

TEST_F(Demolition, GunpowderLightsALooseWireTenFramesAfterItCaught) {
  eng::Instance* powder = put("object_it_GunPowder", gx(), gy());
  eng::Instance* wire = put("object_it_DemoWire", gx(20), gy());
  level.step();
  static_cast<items::object_it_GunPowder*>(powder)->catch_fire();
  const eng::Id powder_id = powder->id(), wire_id = wire->id();
  level.step(10);
  EXPECT_EQ(wire->image_index, 0) << "glowing, not yet burning";
  level.step();
  EXPECT_EQ(wire->image_index, 2);
  level.step(40);
  EXPECT_FALSE(w().get(powder_id)) << "burnt away to smoke";
  EXPECT_TRUE(gone(wire_id) || w().get(wire_id)->image_index == 1);
}

// The pace of fire: one link a frame along wires, eleven frames through a
// heap of gunpowder (one to catch, ten to glow), whichever of two touching
// things was set down first.
class FireTrail : public Explosives {
 protected:
  static bool caught(const eng::Instance& powder) { return powder.image_speed > 0; }
  // Steps until `done` holds; the frames that took, or -1.
  template <class Done>
  int frames_until(Done done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      level.step();
      if (done()) return i;
    }
    return -1;
  }
  items::object_it_DemoWire* wire(double x, double y) {
    auto* in = static_cast<items::object_it_DemoWire*>(put("object_it_DemoWire", x, y));
    in->image_index = items::object_it_DemoWire::kConnected;
    return in;
  }
};

TEST_F(FireTrail, FourHeapsInARowCatchElevenFramesApartFromEitherEnd) {
  for (const bool from_first : {true, false}) {
    SCOPED_TRACE(from_first ? "lit at the heap set down first" : "lit at the heap set down last");
    std::vector<eng::Instance*> heaps;
    for (int k = 0; k < 4; ++k) heaps.push_back(put("object_it_GunPowder", gx(20 * k), gy()));
    level.step();
    if (!from_first) std::reverse(heaps.begin(), heaps.end());
    static_cast<items::object_it_GunPowder*>(heaps.front())->catch_fire();
    std::vector<int> caught_at;
    int frame = 0;
    for (eng::Instance* heap : heaps) {
      frame += frames_until([&] { return caught(*heap); }, 60);
      caught_at.push_back(frame);
    }
    EXPECT_EQ(caught_at, (std::vector<int>{1, 12, 23, 34}));
    level.step(60);  // every heap burnt away
  }
}

TEST_F(FireTrail, GunpowderLightsAWireLaidAfterItWhichSetsOffTheStickAtItsEnd) {
  eng::Instance* powder = put("object_it_GunPowder", gx(), gy());
  wire(gx(25), gy());
  const eng::Id stick = put("object_it_DemoStick", gx(50), gy())->id();
  level.step();
  static_cast<items::object_it_GunPowder*>(powder)->catch_fire();
  // Caught at 1, burning from 11, the wire burns at 12, the stick blows at 13.
  EXPECT_EQ(frames_until_gone(stick, 60), 13);
}

TEST_F(FireTrail, ABurningWireAtTheEndOfItsLineLightsGunpowderLaidAfterItTheNextFrame) {
  items::object_it_DemoWire* fuse = wire(gx(), gy());
  eng::Instance* powder = put("object_it_GunPowder", gx(25), gy());
  level.step();
  fuse->light();
  EXPECT_EQ(frames_until([&] { return caught(*powder); }, 20), 2);
}

TEST_F(FireTrail, AnEmptyShooterAtTheEndOfAWireBlowsTwoFramesAfterTheFireReachesIt) {
  eng::Instance* shooter = put("object_it_ExpShooter", gx(), gy());
  set(*shooter, "life", 0);
  items::object_it_DemoWire* fuse = wire(gx(30), gy());
  level.step();
  fuse->light();
  // The wire burns at 1 and lights it; its lighting at 2, its blow at 3.
  EXPECT_EQ(frames_until_gone(shooter->id(), 20), 3);
}

// A heap lit once: caught at once (the burning frame), glowing from the
// next frame, and smoke where it lay 41 frames after it caught.
TEST_F(Demolition, AHeapCaughtGlowsFromTheNextFrameAndTurnsToSmokeFortyOneFramesOn) {
  eng::Instance* powder = put("object_it_GunPowder", gx(), gy());
  level.step();
  const eng::Id id = powder->id();
  static_cast<items::object_it_GunPowder*>(powder)->catch_fire();
  EXPECT_EQ(powder->image_index, 2);
  EXPECT_EQ(powder->image_speed, 0);
  level.step();
  EXPECT_GT(powder->image_speed, 0) << "glowing";
  const int smoke_before = static_cast<int>(battle::all_named(w(), "o_smoke01").size());
  level.step(39);
  ASSERT_FALSE(gone(id)) << "40 frames on";
  level.step();
  EXPECT_TRUE(gone(id));
  int smoke_there = 0;
  for (eng::Instance* s : battle::all_named(w(), "o_smoke01")) {
    smoke_there += s->xstart == gx() && s->ystart == gy();
  }
  EXPECT_EQ(smoke_there, 1);
  EXPECT_EQ(static_cast<int>(battle::all_named(w(), "o_smoke01").size()), smoke_before + 1);
}

}  // namespace
