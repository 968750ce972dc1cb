#pragma once

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"

namespace frontend {

// Long pages that a finger scrolls up and down: the story, and the manual's
// picture pages. A page moves only vertically and only in whole steps, so
// that it always comes back exactly to where it started.
class ScrollPage : public eng::Instance {
 public:
  static constexpr double kStep = 17;

  // How far above the backdrop the page may go: it moves up only while its
  // y is greater than the backdrop's y minus this.
  virtual double scroll_reach() const = 0;
};

// The backdrop behind a long page. It runs the drag scroll: while finger 0
// drags over it, it moves every page the way the finger lies, 17 pixels a
// frame, while a chaser box closes in on the finger 10 pixels a frame. It
// takes every press on it, so a tap on the story works no menu button under
// it.
class o_menu_blkbkg : public eng::Instance {
 public:
  void on_step() override;

 private:
  void start_drag();
  void scroll_pages();
  void keep_press_box();
};

// Follows finger 0 during a drag; the pages move while the finger is away
// from it. It goes with the press box.
class o_mbox : public eng::Instance {
 public:
  double start = 0;  // 1 while finger 0 lies outside this box

  void on_step() override;
  void fields(eng::FieldVisitor& v) override;
};

// A room marker with no behaviour: while one exists the backdrop keeps the
// press box itself and moves it with the finger, as no menu does it there.
class o_ingame_des : public eng::Instance {};

// Is finger 0 inside the instance's box?
bool finger_inside(const eng::Instance& in, const eng::Finger& f);

void register_drag_scroll();

}  // namespace frontend
