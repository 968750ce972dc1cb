#pragma once

namespace frontend {

// The story over the main menu and the drag scroll of long pages.
void register_story();

}  // namespace frontend
