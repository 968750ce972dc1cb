#pragma once

#include <vector>

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

class object_sol_idle;

// One controller in the level room. Every frame it applies the soldiers' life
// rules to every soldier (the life cap, the obstacle mark, the pain of a
// zombie's or a bite's touch, death), then drives the selected soldier from
// the touch controls: his pose, facing, walk and fire timer. It draws a
// health bar under every soldier.
class o_sol_idle_control : public eng::Instance {
 public:
  static constexpr double kLifeCap = 100;
  static constexpr double kBiteLoss = 0.5;        // per frame, however many touch him
  static constexpr double kObstacleGap = 10;      // marked solid with anything nearer
  static constexpr double kWalkingFireSpeed = 3;  // whatever the walking speed is
  static constexpr double kHealthBarBelow = 28;
  static constexpr const char* kPainSound = "snd_sol_hurt";
  static constexpr const char* kWalkSound = "snd_sol_walk";

  void on_step() override;
  void on_end_step() override;
  void on_draw(eng::Draw& d) override;

 private:
  // The ways the touch controls drive the selected soldier this frame.
  enum class Control { kNone, kStick, kTapToAim, kDragToFire };

  void life_rules();
  Control drive(object_sol_idle& s);
  void stick_control(object_sol_idle& s);
  void tap_to_aim_control(object_sol_idle& s);
  void drag_to_fire_control(object_sol_idle& s);
  void walk_sound(const object_sol_idle& s);

  std::vector<eng::Id> driven_;  // the soldiers walked this frame
};

// The health bar's frame for a life: 0 above 90, one more per 10 below, 9
// above 5 and 10 at 5 or less; -1 above 100 (no bar).
int health_bar_frame(double life);

void register_soldier_control();

}  // namespace battle
