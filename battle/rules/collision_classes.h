#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// Kinds without behaviour of their own that other kinds descend from, so one
// overlap or line test covers a whole family:
//   o_wallcoll        the level's walls (object_coll01, object_coll02)
//   object_colonygate the main gate's blockers and leaves
//   o_doorcoll        the colony door and the metal door
//   o_solcoll         soldiers
//   o_zcoll           zombies
//   o_npccoll         citizens
//   o_itemscollision  placed items
//   o_smallcollision  small placed items that bots fly over
//   o_wincoll         windows and other see-through blockers
//   o_ammocoll        the soldiers' bullets that stop on what they hit
class o_wallcoll : public eng::Instance {};
class object_colonygate : public eng::Instance {};
class o_doorcoll : public eng::Instance {};
class o_solcoll : public eng::Instance {};
class o_zcoll : public eng::Instance {};
class o_npccoll : public o_citizenclass {};
class o_itemscollision : public o_itemclass {};
class o_smallcollision : public o_itemclass {};
class o_wincoll : public eng::Instance {};
// The bullet group's one behaviour of its own: a member wholly outside the
// room is gone.
class o_ammocoll : public eng::Instance {
 public:
  void on_outside_room() override { destroy(); }
};

void register_collision_classes();

}  // namespace battle
