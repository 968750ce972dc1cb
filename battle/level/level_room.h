#pragma once

#include <string_view>

namespace eng {
class World;
}

namespace battle {

// Creates a room's fixed contents from its layout (JSON): the room's size and
// background, then every placement in order, each {"kind", "x", "y"} with
// optional "xscale", "yscale", "angle", and two conditions: "once" (skip when
// an instance of the kind already exists, as for a controller that lives on
// across rooms) and "new_game" (only when no save file exists). Throws on a
// malformed layout or an unknown kind.
void build_from_layout(eng::World& world, std::string_view layout_json);

// The level's layout, compiled into the game.
std::string_view level01_layout_json();

void register_level_room();

}  // namespace battle
