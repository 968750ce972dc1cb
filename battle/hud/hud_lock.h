#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The HUD layout lock, there during the preparation phase only. A release on
// it unlocks the HUD (frame 1), and the player drags the two joysticks and
// the fire pad to new places; the next release locks it again (frame 0). The
// gate question locks it by force. The places last until the level is left.
class o_gui_lock : public eng::Instance {
 public:
  static constexpr double kViewX = 140, kViewY = 15;

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 private:
  void lock();
  void unlock();
};

void register_hud_lock();

}  // namespace battle
