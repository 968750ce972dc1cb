#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"
#include "items/turrets/turret_heads.h"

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

// A rotating turret's body: what the player touches for its options. On its
// first step it makes its head on its own position (and, for three kinds, a
// shadow); the head turns and fires.
class TurretBody : public battle::o_itemscollision {
 public:
  double touched = 0;
  double headmade = 0;  // 1 once the body has made its head

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

  // The head standing on this body, or null.
  TurretHead* head() const;
  // The item options while the head holds rounds; a dry turret offers only
  // DESTROY (kDryTurretOption), so the player can clear it away.
  const char* option_string() const;

 protected:
  virtual eng::KindId head_kind() const = 0;
  virtual const char* own_option() const = 0;
  // The shadow the body casts, or kNoKind.
  virtual eng::KindId shadow_kind() const { return eng::kNoKind; }
};

// The option string of a dry rotating turret: DESTROY alone, which pays
// nothing since the head no longer holds its start amount.
inline constexpr const char* kDryTurretOption = "DryTurret";

class o_item_turbody : public TurretBody {
 protected:
  eng::KindId head_kind() const override;
  const char* own_option() const override { return "Turret"; }
};
// The three bodies that also cast a shadow once built (`smade`).
class ShadowedTurretBody : public TurretBody {
 public:
  double smade = 0;

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};
class o_item_spturbody : public ShadowedTurretBody {
 protected:
  eng::KindId head_kind() const override;
  const char* own_option() const override { return "SpearTurret"; }
  eng::KindId shadow_kind() const override;
};
class o_item_arrturbody : public ShadowedTurretBody {
 protected:
  eng::KindId head_kind() const override;
  const char* own_option() const override { return "ArrowTurret"; }
  eng::KindId shadow_kind() const override;
};
class o_item_hoturbody : public ShadowedTurretBody {
 protected:
  eng::KindId head_kind() const override;
  const char* own_option() const override { return "HomingTurret"; }
  eng::KindId shadow_kind() const override;
};

// A body's shadow: gone on the first step on which no body of its kind
// stands on its position.
class TurretShadow : public eng::Instance {
 public:
  void on_step() override;

 protected:
  virtual eng::KindId body_kind() const = 0;
};
class o_spturshadow : public TurretShadow {
  eng::KindId body_kind() const override;
};
class o_arrturshadow : public TurretShadow {
  eng::KindId body_kind() const override;
};
class o_homturshadow : public TurretShadow {
  eng::KindId body_kind() const override;
};

void register_rotating_turrets();

}  // namespace items
