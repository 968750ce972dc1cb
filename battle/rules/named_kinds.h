#pragma once

#include <string_view>
#include <vector>

#include "engine/core/instance.h"

namespace eng {
class World;
}

namespace battle {

// Lookups of kinds by name, for kinds that come with other parts of the game
// (screens, HUD controls): a kind that is not registered has no instances.
bool exists_named(const eng::World& world, std::string_view kind);
eng::Instance* first_named(const eng::World& world, std::string_view kind);
// A snapshot of every instance of the named kind.
std::vector<eng::Instance*> all_named(const eng::World& world, std::string_view kind);
// A named numeric field of an instance, or `fallback` when it has none.
double field_or(eng::Instance& inst, std::string_view field, double fallback);
// Writes a named numeric field; false when the instance has none by that name.
bool set_field_named(eng::Instance& inst, std::string_view field, double value);
// The instance a named id field refers to, or noone.
eng::Id id_field(eng::Instance& inst, std::string_view field);

}  // namespace battle
