#pragma once

#include "engine/core/instance.h"

namespace battle {

// Parent kinds by role, without behaviour of their own. The level controller
// hides their members while they lie far outside the view, each class with
// its own margin, so every citizen, placed item, effect and large effect must
// descend from the class of its role:
//   o_citizenclass    citizens (through o_npccoll)
//   o_itemclass       placed items (through o_itemscollision, o_smallcollision)
//   o_noncollclass    bodies and remains lying on the ground
//   o_effectclass     short effects: dust, blood, flashes
//   o_bigeffectclass  large effects that reach far from their origin
class o_citizenclass : public eng::Instance {};
class o_itemclass : public eng::Instance {};
class o_noncollclass : public eng::Instance {};
class o_effectclass : public eng::Instance {};
class o_bigeffectclass : public eng::Instance {};

// Registered before the collision classes, some of which descend from them.
void register_role_classes();

}  // namespace battle
