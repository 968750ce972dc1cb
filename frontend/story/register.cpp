/*
 * Gathers the story's art, drag scroll and page registrations into one call for register_kinds.
 */
#include "frontend/story/register.h"

#include "frontend/story/art_story.h"
#include "frontend/story/drag_scroll.h"
#include "frontend/story/story_page.h"

namespace frontend {

void register_story() {
  register_story_art();
  register_drag_scroll();
  register_story_page();
}

}  // namespace frontend
