#pragma once

#include "battle/day/day_system.h"
#include "battle/rules/collision_classes.h"
#include "engine/gfx/draw.h"

namespace battle {

// The level's walls. A wall is one 32 x 32 block stretched by its scale;
// object_coll01 is the colony's perimeter, object_coll02 the house and the
// edge of the world.
class object_coll01 : public o_wallcoll {
 public:
  void on_draw(eng::Draw& d) override;
};
class object_coll02 : public o_wallcoll {
 public:
  void on_draw(eng::Draw& d) override;
};

// Invisible blocks across the main gate's opening, standing until the
// player opens the gate.
class o_maingate : public object_colonygate {};
class o_maingate_2 : public object_colonygate {};
class o_maingate_3 : public object_colonygate {};
class o_maingate_4 : public object_colonygate {};

// The main gate's two leaves, swung open against the outer wall. Their step
// is the gate's (battle/gate_switch.cpp).
class object_maingateA : public object_colonygate {
 public:
  void on_step() override;
};
class object_maingateB : public object_colonygate {
 public:
  void on_step() override;
};

// Where zombies come out, outside the gate: o_zspawn01 (battle/day_system.h).
// Where a new game's first soldier stands.
class o_npc_spawn : public eng::Instance {};
// Where the squad gathers under the protect-colony command.
class o_protectpoint : public eng::Instance {};

// The colony house's door, roof and the coming-soon area: colony_house.h.
// The ambient smoke spawner: battle/effects/ambient_smoke.h.

// The ground: dirt over the whole room and the colony's concrete yard, drawn
// under everything. It has no sprite; its position and scale are the yard's
// top-left corner and size in pixels.
class o_ground : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

void register_level_fixtures();

}  // namespace battle
