#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The first-play tutorial: a card over the level, hidden while the day card
// is up, that freezes walking until its close button is released. Closing it
// writes the marker file, so later games show it no more.
inline constexpr const char* kTutorialMarkerFile = "QXTutorial.ini";

class o_tutorialController : public eng::Instance {
 public:
  void on_end_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

class o_close_tutorial : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The tutorial's text, its lines joined by line breaks.
std::string_view tutorial_text();

// Where the close button keeps itself: this far below the view's centre.
inline constexpr double kCloseTutorialDy = 180;

void register_tutorial();

}  // namespace battle
