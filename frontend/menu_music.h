#pragma once

namespace frontend {

// The menu music, played looped on the menus and the game-over screen.
void register_menu_music();

}  // namespace frontend
