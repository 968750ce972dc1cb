/*
 * Adds the kinds that serve as shared parents for overlap and line tests, after the role classes
 * that some of them descend from.
 */
#include "battle/rules/collision_classes.h"

#include "engine/core/kinds.h"

namespace battle {

void register_collision_classes() {
  using eng::Kinds;
  register_role_classes();
  Kinds::add<o_wallcoll>("o_wallcoll");
  Kinds::add<object_colonygate>("object_colonygate");
  Kinds::add<o_doorcoll>("o_doorcoll");
  Kinds::add<o_solcoll>("o_solcoll");
  Kinds::add<o_zcoll>("o_zcoll");
  // The second type argument names the parent kind and matches the C++ base class.
  Kinds::add<o_npccoll, o_citizenclass>("o_npccoll");
  Kinds::add<o_itemscollision, o_itemclass>("o_itemscollision");
  Kinds::add<o_smallcollision, o_itemclass>("o_smallcollision");
  Kinds::add<o_wincoll>("o_wincoll");
  Kinds::add<o_ammocoll>("o_ammocoll");
}

}  // namespace battle
