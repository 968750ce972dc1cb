#pragma once

namespace frontend {

// The main menu's pictures, painted in code.
void register_menu_art();

}  // namespace frontend
