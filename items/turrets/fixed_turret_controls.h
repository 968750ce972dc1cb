#pragma once

#include "engine/core/instance.h"

namespace items {

class FixedTurret;

// One control per fixed turret kind takes the firing decisions for every
// placed turret of its kind once a frame (ghosts are never considered), and
// removes itself in the first frame in which no turret of its kind is left.
class FixedTurretControl : public eng::Instance {
 public:
  void on_step() override;

 protected:
  virtual eng::KindId turret_kind() const = 0;
  virtual void decide(FixedTurret& turret) = 0;
};

// The mini, laser, fire and poison turrets fire along their fixed facing at
// a zombie on their range line.
class FacingTurretControl : public FixedTurretControl {
 protected:
  void decide(FixedTurret& turret) override;
  virtual bool ready(const FixedTurret&) const { return true; }
  // An empty turret that finds a zombie on its line (the fire turret).
  virtual void found_empty(FixedTurret&) {}
};

class o_miniTurret_Controller : public FacingTurretControl {
 public:
  void on_step() override;  // nothing in a frame without zombies

 protected:
  eng::KindId turret_kind() const override;
  bool ready(const FixedTurret& turret) const override;  // warmed up
};
class o_LazerTurrControl : public FacingTurretControl {
 protected:
  eng::KindId turret_kind() const override;
};
class o_FireTurretControl : public FacingTurretControl {
 protected:
  eng::KindId turret_kind() const override;
  void found_empty(FixedTurret& turret) override;  // blows up a frame later
};
class o_PoisTurrControl : public FacingTurretControl {
 protected:
  eng::KindId turret_kind() const override;
};
// The smart turret turns to the nearest zombie in range and blows up as soon
// as it is empty.
class o_SmartTurrControl : public FixedTurretControl {
 protected:
  eng::KindId turret_kind() const override;
  void decide(FixedTurret& turret) override;
};

void register_fixed_turret_controls();

}  // namespace items
