#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The OPEN GATES switch. It exists exactly during a day's preparation phase.
// Its frame is its state: 0 while the day card is up, 1 ready, 2 while the
// gate question is open.
class object_maingateswitch : public eng::Instance {
 public:
  double stop = 0;  // kept only in the save file

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// The gate question over the level, with YES and NO. YES starts the fight
// phase 10 frames later (its timer 0); NO closes the question.
class object_gateask : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class o_gateyes : public eng::Instance {
 public:
  static constexpr int kOpenFrames = 10;
  // The ambient zombie sounds begin this long after YES.
  static constexpr int kAmbientDelay = 100;

  void on_create() override;
  void on_release() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class o_gateno : public eng::Instance {
 public:
  void on_create() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// Where the switch and the question's parts stand on the view.
inline constexpr double kGateSwitchViewX = 392, kGateSwitchViewY = 100;
inline constexpr double kGateYesViewX = 467, kGateYesViewY = 375;
inline constexpr double kGateNoViewX = 319, kGateNoViewY = 375;

void register_gate_switch();

}  // namespace battle
