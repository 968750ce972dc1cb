#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace slots {

// The coin button: each press moves 10 of the paying soldier's cash into the
// bet. It also shows the bet, the soldier's cash and the win, and keeps the
// bonus timer, which turns a spin into a sure win once the screen has been
// open for 16000 frames in one stretch.
//
// Frame 0 ready, 1 just pressed (timer 0 readies it after 9 frames), 2 locked
// from the start of a spin until collect.
class o_SlotInsertCoin : public eng::Instance {
 public:
  static constexpr int kReady = 0, kPressed = 1, kLocked = 2;
  static constexpr double kCoin = 10;
  static constexpr int kPressedFrames = 9;

  eng::Id instpos = eng::noone;  // the paying soldier
  double inserted_Coins = 0;     // the bet, in cash
  double maxTimer = 16000;
  double timer = 16000;  // the bonus timer, in frames, never below 0

  int state() const { return static_cast<int>(image_index); }

  void on_create() override;
  void on_press() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

}  // namespace slots
