#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"
#include "frontend/story/drag_scroll.h"

namespace frontend {

// The manual's long picture pages, moved by the drag scroll and otherwise
// still: the weapons and the HUD, each a column of pictures with words.
class o_howtoplay_pg : public ScrollPage {
 public:
  double scroll_reach() const override { return 2500; }
};
class o_weaps_pg : public ScrollPage {
 public:
  double scroll_reach() const override { return 2100; }
  void on_draw(eng::Draw& d) override;
};
class o_gui_pg : public ScrollPage {
 public:
  double scroll_reach() const override { return 1700; }
  void on_draw(eng::Draw& d) override;
};

// The bands and panels of a manual room, behind its title and buttons. In
// the picture rooms the bands cover the page as it scrolls under them.
class o_manual_frame : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

void register_picture_pages();

}  // namespace frontend
