#pragma once

// The prepared level with no zombies of the day's own: each test sets down
// the turrets it needs as PLACE leaves them and brings its own zombies.

#include <string>

#include "battle/combat_fixture.h"
#include "battle/day/gate_switch.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/rotating_turrets.h"
#include "items/turrets/turret_heads.h"

namespace turret_test {

// Open ground in the yard, south of the house, far from every wall.
inline constexpr double kX = 500, kY = 1150;

class Turrets : public combat_test::Combat {
 protected:
  void open_gates() {
    tap(392, 100);
    tap(467, 375);
    step(10);
    ASSERT_FALSE(w().exists<battle::object_maingateswitch>());
  }

  // A committed ghost of the kind at the point, facing `angle`.
  eng::Instance* committed(const std::string& ghost, double x, double y, double angle) {
    eng::Instance* g = w().create(eng::Kinds::find(ghost), x, y);
    g->image_angle = angle;
    g->set_direction(angle);
    EXPECT_TRUE(battle::set_field_named(*g, "placed", 1));
    return g;
  }
  // A rotating turret set down: the ghost installs into its body, which
  // makes its head on the next frame.
  items::TurretHead* rotating(const std::string& ghost, double x = kX, double y = kY) {
    committed(ghost, x, y, 0);
    step(2);
    auto* body = dynamic_cast<items::TurretBody*>(w().at_point<battle::o_itemscollision>(x, y));
    return body ? body->head() : nullptr;
  }
  // A fixed turret set down and installed (one frame).
  items::FixedTurret* fixed(const std::string& kind, double x = kX, double y = kY,
                            double angle = 0) {
    auto* t = dynamic_cast<items::FixedTurret*>(committed(kind, x, y, angle));
    step();
    return t;
  }
  // A zombie that stands still and takes many hits.
  battle::o_z01_idle* target(double x, double y, double health = 1000) {
    battle::o_z01_idle* z = frozen_zombie(x, y);
    z->zomb01health = health;
    return z;
  }
  // Steps with a zombie held on the point, whatever the shots do to it: put
  // back in place every frame (a poisoned one walks) and never blown apart,
  // so that only the turret's own timing decides its shots.
  void step_holding(double x, double y, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      battle::o_z01_idle* z = w().get_as<battle::o_z01_idle>(held_);
      if (!z) z = target(x, y), held_ = z->id();
      z->move_to(x, y);
      z->state = battle::o_z01_idle::kRunToSoldier;
      step();
    }
  }
  int count(const char* kind) { return static_cast<int>(battle::all_named(w(), kind).size()); }

 private:
  eng::Id held_ = eng::noone;
};

}  // namespace turret_test
