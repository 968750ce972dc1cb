#pragma once

#include "engine/core/instance.h"
#include "engine/core/types.h"
#include "engine/gfx/draw.h"
#include "items/common/blocking.h"

namespace eng {
class World;
}

namespace items {

// How a placed item decides that the select ring stands on it.
enum class TouchRule {
  kGap,             // touched below a gap of T to the ring, released above T
  kHysteresis,      // touched below T, released only above a wider gap
  kRingOverlap,     // touched while it overlaps the ring, with the inventory open
  kRingOverlapAny,  // touched while it overlaps the ring, inventory open or not
  kNever,           // never touched
  kNone,            // no touch rule of its own (a rotating turret's ghost)
};

// The effect an item plays once, on its first placed step.
enum class Install {
  kStandard,     // dust puff, wrench sound and gears
  kWrenchGears,  // wrench sound and gears
  kDustGears,    // dust puff and gears, silent
  kGearsOnly,
  kDustOnly,
  kNone,
};

// The constants of one placed kind's life cycle.
struct Placement {
  const char* install_flag;  // the flag's name under the game's rules
  double ring_offset;        // D: how far ahead of the select ring the ghost rides
  TouchRule touch = TouchRule::kGap;
  double touch_distance = 2;    // T
  double release_distance = 0;  // kHysteresis: the gap beyond which touch is lost
  BlockingSet blocking = BlockingSet::kCommon;
  Install install = Install::kStandard;
  eng::Colour dust_tint = eng::c_white;
  double added_angle = 0;    // turns the ghost's place off the ring's angle
  double follow_speed = -1;  // animation speed while a ghost follows; -1 leaves it
  double placed_speed = -1;  // animation speed once installed; -1 leaves it
};

// What every placed kind shares, whatever its collision class: a placed kind's
// class derives from its collision class (o_itemscollision, o_smallcollision,
// ...) and from Placeable, usually through PlacedItem. An instance starts as a
// placement ghost in front of the select ring (`placed` 0) and becomes a
// placed item when PLACE commits it.
//
// Ghosts are inert: nothing that sets off, wears or fires a placed item may
// act on an instance whose `placed` is 0 (see armed()).
class Placeable {
 public:
  static constexpr int kTintAlarm = 6;

  virtual ~Placeable() = default;

  double placed = 0;     // 0 while a placement ghost, 1 once committed
  double touched = 0;    // 1 while placed and the select ring stands on it
  double installed = 0;  // the kind's install flag (named in its Placement)

  virtual const Placement& placement() const = 0;
  // True once committed: only then may blasts, wires and bullets act on it.
  bool armed() const { return placed == 1; }
  double& install_flag() { return installed; }

  // The life cycle's events, run as `self` (the instance that is this).
  void ghost_create(eng::Instance& self);
  void ghost_alarm(eng::Instance& self, int timer);
  void life_step(eng::Instance& self);
  void follow_ring(eng::Instance& self);
  void placed_fields(eng::FieldVisitor& v);
  // Its sprite; a ghost shows a little see-through, so what it would cover
  // stays visible.
  void draw_item(eng::Instance& self, eng::Draw& d) const;

 protected:
  // The kind's install effect; by default the one its Placement names.
  virtual void install_effect(eng::Instance& self);
  // Whether an unplaced instance rides the ring this frame.
  virtual bool follows() const { return true; }
  // Just before a ghost whose selection ended removes itself.
  virtual void ghost_dropped(eng::Instance&) {}
  // Sets and clears `touched`; the turret bodies bring their own.
  virtual void touch_step(eng::Instance& self);
};

// The shared part of a placed instance, or null for any other instance.
inline Placeable* placeable(eng::Instance& inst) { return dynamic_cast<Placeable*>(&inst); }
inline const Placeable* placeable(const eng::Instance& inst) {
  return dynamic_cast<const Placeable*>(&inst);
}

// A placed kind on its collision class: the life cycle in the events.
template <class Collision>
class PlacedItem : public Collision, public Placeable {
 public:
  void on_create() override { ghost_create(*this); }
  void on_alarm(int timer) override { ghost_alarm(*this, timer); }
  void on_step() override { life_step(*this); }
  void on_end_step() override { follow_ring(*this); }
  void on_draw(eng::Draw& d) override { draw_item(*this, d); }
  void fields(eng::FieldVisitor& v) override {
    Collision::fields(v);
    placed_fields(v);
  }
};

}  // namespace items
