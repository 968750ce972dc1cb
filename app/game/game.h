#pragma once

#include <memory>

#include "engine/core/world.h"

namespace game {

// Fills the kind, sprite, sound and room tables with the whole game, once.
// Rooms are registered front end first, so the first room is where play starts.
void register_game();

// A fresh world for the game (its globals set), not yet started.
std::unique_ptr<eng::World> make_world();

}  // namespace game
