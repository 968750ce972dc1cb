#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// A rotating turret's placement ghost. When it is installed it changes into
// the turret's body, which stands where the ghost was committed.
class RotatingTurretGhost : public PlacedItem<battle::o_itemscollision> {
 protected:
  void install_effect(eng::Instance& self) override;
  virtual eng::KindId body_kind() const = 0;
};

class object_item_turrent : public RotatingTurretGhost {
 public:
  const Placement& placement() const override;

 protected:
  eng::KindId body_kind() const override;
};
class object_item_spturrent : public RotatingTurretGhost {
 public:
  const Placement& placement() const override;

 protected:
  eng::KindId body_kind() const override;
};
class object_item_arrturrent : public RotatingTurretGhost {
 public:
  const Placement& placement() const override;

 protected:
  eng::KindId body_kind() const override;
};
class object_item_homturrent : public RotatingTurretGhost {
 public:
  const Placement& placement() const override;

 protected:
  eng::KindId body_kind() const override;
};

// A rotating turret's body: what the player touches for its options. The
// head that turns and fires comes with the turrets' own rules; until then
// the body shows its head at rest, facing the way it was placed.
class TurretBody : public battle::o_itemscollision {
 public:
  double touched = 0;
  double headmade = 0;  // 1 once the body has made its head

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  virtual const char* head_sprite() const = 0;
};

class o_item_turbody : public TurretBody {
 protected:
  const char* head_sprite() const override { return "s_item_turhead"; }
};
// The three bodies that also cast a shadow once built (`smade`).
class ShadowedTurretBody : public TurretBody {
 public:
  double smade = 0;

  void fields(eng::FieldVisitor& v) override;
};
class o_item_spturbody : public ShadowedTurretBody {
 protected:
  const char* head_sprite() const override { return "s_item_spturhead"; }
};
class o_item_arrturbody : public ShadowedTurretBody {
 protected:
  const char* head_sprite() const override { return "s_item_arrturhead"; }
};
class o_item_hoturbody : public ShadowedTurretBody {
 protected:
  const char* head_sprite() const override { return "s_item_hoturhead"; }
};

void register_rotating_turrets();

}  // namespace items
