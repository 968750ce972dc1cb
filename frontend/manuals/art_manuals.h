#pragma once

namespace frontend {

// The manual's pictures, painted in code: its buttons, the item icons and
// the map of the colony.
void register_manual_art();

}  // namespace frontend
