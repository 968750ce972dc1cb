#pragma once

#include "battle/rules/collision_classes.h"
#include "battle/rules/items_control.h"
#include "items/common/placeable.h"

namespace items {

// The numbers of one fixed turret kind.
struct FixedRules {
  const char* rounds_field;
  double battle::o_items_control::*start;  // its start amount in the rules table
  double range;                            // D, in pixels
  int period;                              // frames from one shot to the next
  double ahead;                            // where its shot leaves, along its facing
  eng::Colour flare;                       // the muzzle flare (c_black: none)
  bool counts_shots;                       // the sprite frame goes up one a shot
  eng::KindId (*projectile)();
  eng::KindId (*control)();
};

// The fixed turrets: set down facing one way and never tinted, whatever
// they stand on. Each holds its rounds, read from the rules table when it
// is made; its kind's control decides when it fires and it carries out the
// shot. Fixed turrets fire in the preparation phase too.
class FixedTurret : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kShotTimer = 0, kReloadTimer = 1, kWarmUpTimer = 2, kBlowUpTimer = 3;
  static constexpr int kEmptyDelay = 40;

  double rounds = 0;
  double firing = 0;  // 1 from a decision until the firing period is over

  void on_create() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

  virtual const FixedRules& rules() const = 0;
  // A decision to fire: the shot leaves next frame, the next decision may
  // come a firing period on.
  void decide_to_fire();
  // Blows itself up: smoke, sparks and a scorch mark, harming nothing.
  void blow_up();

 protected:
  void install_effect(eng::Instance& self) override;
  // Whether it makes its kind's control when none exists.
  virtual bool makes_control() const { return true; }
  virtual void shoot();
  // Sets up a shot that is not one of the turrets' own kinds.
  virtual void dress(eng::Instance&) {}
};

class object_item_miniturrent : public FixedTurret {
 public:
  static constexpr int kColdFrame = 6;
  static constexpr int kWarmUpStep = 15;

  const Placement& placement() const override;
  const FixedRules& rules() const override;
  void on_create() override;
  void on_alarm(int timer) override;
  bool warming_up() const { return alarm[kWarmUpTimer] != -1; }

 protected:
  void install_effect(eng::Instance& self) override;
  bool makes_control() const override;
};
class object_item_lazerturrent : public FixedTurret {
 public:
  const Placement& placement() const override;
  const FixedRules& rules() const override;
};
class object_item_fireturrent : public FixedTurret {
 public:
  static constexpr double kFlameSpeed = 5;
  static constexpr int kFlameLife = 10;
  static constexpr double kFlameScale = 2;

  const Placement& placement() const override;
  const FixedRules& rules() const override;

 protected:
  void dress(eng::Instance& flame) override;  // its speed and its 10 frames
};
class object_item_poisionturrent : public FixedTurret {
 public:
  const Placement& placement() const override;
  const FixedRules& rules() const override;
};
// Turns to the nearest zombie in range; installs with its own chime and a
// flare instead of the ratchet.
class object_item_smartturrent : public FixedTurret {
 public:
  const Placement& placement() const override;
  const FixedRules& rules() const override;

 protected:
  void install_effect(eng::Instance& self) override;
};

void register_fixed_turrets();

}  // namespace items
