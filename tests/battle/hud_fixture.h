#pragma once

// A new game past its day card, in its preparation phase: soldiers 1 and 2,
// the ring on soldier 1, the HUD built. Two fingers in view coordinates.

#include <gtest/gtest.h>

#include "battle/day/day_cards.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"
#include "level_harness.h"

namespace hud_test {

// Where the HUD's controls stand on the view.
inline constexpr double kAimX = 110, kAimY = 220;
inline constexpr double kMoveX = 140, kMoveY = 360;
inline constexpr double kFireX = 640, kFireY = 360;
inline constexpr double kInvX = 736, kInvY = 496;
inline constexpr double kLockX = 140, kLockY = 15;
inline constexpr double kCloseMenuX = 392, kCloseMenuY = 400;
// Open ground of the colony, away from every control and soldier.
inline constexpr double kGroundX = 480, kGroundY = 160;

class Prepared : public ::testing::Test {
 protected:
  void SetUp() override {
    level.step();
    level.tap(392, 256);
    ASSERT_FALSE(w().exists<battle::o_dayframe>());
    ASSERT_EQ(w().count<battle::object_sol_idle>(), 2);
  }

  eng::World& w() { return level.w(); }
  void step(int frames = 1) { level.step(frames); }
  void down(int finger, double vx, double vy) { w().input().set_finger(finger, true, vx, vy); }
  void move(int finger, double vx, double vy) { w().input().move_finger(finger, vx, vy); }
  void up(int finger) {
    const eng::Finger& f = w().input().finger(finger);
    w().input().set_finger(finger, false, f.view_x, f.view_y);
  }
  // Finger down for a frame, then up for a frame.
  void tap(double vx, double vy) { level.tap(vx, vy); }
  void back_key(bool held) { w().input().set_key(eng::kBackKey, held); }

  battle::object_sol_idle* selected() {
    const battle::object_selectring* ring = w().first<battle::object_selectring>();
    return ring ? w().at_point<battle::object_sol_idle>(ring->x, ring->y) : nullptr;
  }
  battle::object_sol_idle* number(int n) {
    for (battle::object_sol_idle* s : w().all<battle::object_sol_idle>()) {
      if (s->solnum == n) return s;
    }
    return nullptr;
  }
  // Where an instance stands on the view.
  double view_x(const eng::Instance& in) { return in.x - w().view().x; }
  double view_y(const eng::Instance& in) { return in.y - w().view().y; }

  level_test::Level level;
};

}  // namespace hud_test
