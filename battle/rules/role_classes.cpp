/*
 * Registers the five role classes under their own names, with default options, so that later kinds
 * can descend from them.
 */
#include "battle/rules/role_classes.h"

#include "engine/core/kinds.h"

namespace battle {

void register_role_classes() {
  using eng::Kinds;
  Kinds::add<o_citizenclass>("o_citizenclass");
  Kinds::add<o_itemclass>("o_itemclass");
  Kinds::add<o_noncollclass>("o_noncollclass");
  Kinds::add<o_effectclass>("o_effectclass");
  Kinds::add<o_bigeffectclass>("o_bigeffectclass");
}

}  // namespace battle
