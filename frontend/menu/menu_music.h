#pragma once

namespace frontend {

// The menu music, played looped on the menus and the game-over screen.
void register_menu_music();

// The menus' button sounds that the battle does not already have.
void register_menu_sounds();

}  // namespace frontend
