#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The green highlight glow that points the player at what to touch next: the
// OPEN GATES switch once it is ready, the day-end card, a stopped spinner of
// the rewards room. It fades and removes itself on timer 0. The two flags
// note that it has reached the day card or the switch, after which it fades
// faster.
class o_greenlight01 : public eng::Instance {
 public:
  double odaytouch = 0;
  double omaingatetouch = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// The glow behind the rewards room's take button once it can be collected.
class o_greenLightEffect : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

void register_green_glows();

}  // namespace battle
