#pragma once

namespace frontend {

// The story's backdrop and the drag's chaser box, painted in code.
void register_story_art();

}  // namespace frontend
