#pragma once

#include "battle/rules/items_control.h"
#include "battle/rules/role_classes.h"
#include "engine/core/instance.h"

namespace items {

// The numbers of one rotating turret kind.
struct HeadRules {
  const char* ammo_field;                  // ta, sa, aa or ha
  double battle::o_items_control::*start;  // its start amount in the rules table
  double range;                            // R: the gap within which it engages
  int period;                              // P: frames between tries
  bool over_items;                         // fires across placed items (homing)
  double ahead;                            // where the projectile starts
  const char* sound;
  eng::KindId (*projectile)();
  eng::KindId (*body)();
  eng::KindId (*control)();
};

// A rotating turret's head: stands on its body's position (and finds the
// body there, never by a stored reference), holds the rounds and fires when
// its kind's control has armed its fire timer.
class TurretHead : public battle::o_itemclass {
 public:
  static constexpr int kFireTimer = 0;

  double ammo = 0;  // only goes down, one a shot

  void on_create() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

  virtual const HeadRules& rules() const = 0;
  // The start amount of the kind, as the rules table holds it.
  double start_amount() const;
  // Blown up dry: takes its body, and the options when marked, with it.
  void blow_up();

 private:
  void fire();
  void fire_missile();
};

class o_item_turhead : public TurretHead {
 public:
  const HeadRules& rules() const override;
};
class o_item_spturhead : public TurretHead {
 public:
  const HeadRules& rules() const override;
};
class o_item_arrturhead : public TurretHead {
 public:
  const HeadRules& rules() const override;
};
class o_item_hoturhead : public TurretHead {
 public:
  const HeadRules& rules() const override;
};

// One control per kind drives every head of the kind once a frame: arms its
// fire timer while a zombie is within range, sweeps it round while zombies
// exist out of range, blows it up when it is dry and a zombie comes close.
class TurretControl : public eng::Instance {
 public:
  void on_step() override;

 protected:
  virtual eng::KindId head_kind() const = 0;
};

class o_TurretControl : public TurretControl {
  eng::KindId head_kind() const override;
};
class o_SpearTurr_Control : public TurretControl {
  eng::KindId head_kind() const override;
};
class o_ArrowTurr_Control : public TurretControl {
  eng::KindId head_kind() const override;
};
class o_HomTurr_Control : public TurretControl {
  eng::KindId head_kind() const override;
};

void register_turret_heads();

}  // namespace items
