#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace frontend {

// The splash, where the game begins: its continue button wakes after five
// seconds and leads to the main menu, the next room.
inline constexpr const char* kSplashRoom = "rm_splash";

// Frame 0 asleep, 1 awake.
class o_splashContinue : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
  void on_release() override;
  void on_draw(eng::Draw& d) override;
};

// Starts the menu music when the game starts; it plays on into the main menu.
class o_internet_control : public eng::Instance {
 public:
  void on_create() override;
};

// The picture of the splash.
class o_splash_picture : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

// Registers the splash room; it must be the first room of the game, with the
// main menu's right after it.
void register_splash();

}  // namespace frontend
