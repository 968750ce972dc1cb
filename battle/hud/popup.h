#pragma once

#include <string_view>

#include "engine/core/instance.h"

namespace eng {
class World;
}

namespace battle {

// The message popup: a strip near the bottom of the view with one short text
// telling the player why an action was refused or what it did. It shows for
// 60 frames, fades out over 20 and removes itself, keeping its place on the
// view while the view moves.
class o_popup : public eng::Instance {
 public:
  static constexpr int kShownFrames = 60;
  static constexpr double kFadePerFrame = 0.05;  // so the fade takes 20 frames

  double popmessage = 0;            // message number, set by the creator right after creation
  double start = 0;                 // 1 once the fading has begun
  double xpos = 392, ypos = 430;    // place on the view
  double xtext = 230, ytext = 422;  // top-left corner of the text on the view

  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}  // drawn on the screen layer only
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// The text of a message number; empty for a number that has no message.
std::string_view popup_text(int message);

// Raising a message. Most callers only speak when nothing is up, so a message
// already on screen runs to its end and theirs is dropped (nullptr).
o_popup* raise_popup(eng::World& world, int message);
// A few callers replace whatever is up with their own, which starts a fresh
// life at once.
o_popup* replace_popup(eng::World& world, int message);
// Screens over the level clear any message when they open.
void remove_popups(eng::World& world);

void register_popup();
// The strip's picture (art_popup.cpp).
void register_popup_art();

}  // namespace battle
