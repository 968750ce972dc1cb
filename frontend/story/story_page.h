#pragma once

#include <string_view>

#include "engine/core/world.h"
#include "frontend/story/drag_scroll.h"

namespace frontend {

// The story: a page of backstory over the main menu, read by dragging. The
// main menu's story button opens it (with its backdrop and a close button).
// It closes, back to the menu, on the back key or when finger 0 lifts over
// its close button, as the manual's back buttons do.
class o_storypage : public ScrollPage {
 public:
  double scroll_reach() const override { return 580; }
  void on_step() override;
  void on_draw(eng::Draw& d) override;
};

// The story's text as the game keeps it: lines end in a carriage return and
// a line feed.
std::string_view story_text();

// Puts the story button back into frame 0 and removes the story, its
// backdrop, its close button and any drag.
void close_story(eng::World& w);

void register_story_page();

}  // namespace frontend
