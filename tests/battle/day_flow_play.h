#pragma once

// Playing the day's flow from outside: where the player's finger goes on the
// view for each screen, and the few moves every day-flow test makes.

#include <array>
#include <functional>
#include <string>

#include "battle/day/day_cards.h"
#include "battle/horde/zombie.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/select_ring.h"
#include "engine/core/geometry.h"
#include "engine/core/rooms.h"
#include "level_harness.h"

namespace day_flow {

struct Spot {
  double x, y;
};
inline constexpr Spot kStart{470, 380};  // main menu: NEW GAME / CONTINUE
inline constexpr Spot kCard{392, 256};   // day card, day-end card
inline constexpr Spot kCloseTutorial{392, 436};
inline constexpr Spot kOpenGates{392, 100};
inline constexpr Spot kYes{467, 375};
inline constexpr Spot kNo{319, 375};
inline constexpr Spot kCashStop{220, 366};  // rewards room
inline constexpr Spot kGiftStop{564, 366};
inline constexpr Spot kTake{392, 458};
inline constexpr Spot kContinue{692, 470};
inline constexpr Spot kVictoryButton{100, 430};
inline constexpr Spot kGameOverButton{392, 430};

inline void tap(level_test::Level& level, Spot s) { level.tap(s.x, s.y); }

// Starts the game at the main menu and taps Start: the level's first frame
// has run when this returns.
inline void start_from_main_menu(level_test::Level& level) {
  level.w().start(eng::Rooms::find("rm_mainmenu"));
  level.step(2);
  tap(level, kStart);
  level.step();
}

// The first day's card tapped away and the tutorial closed, if it came.
inline void begin_first_day(level_test::Level& level) {
  tap(level, kCard);
  tap(level, kCloseTutorial);
}

// OPEN GATES, YES, and the 10 frames until the gate opens.
inline void open_gates(level_test::Level& level) {
  tap(level, kOpenGates);
  tap(level, kYes);
  level.step(10);
}

// The player's fire at the day's zombies: the first finger held on the
// ground in the direction of the zombie nearest the selected soldier, which
// makes the tap-to-aim target he fires at, and dragged after it as it comes.
// A press that landed on a control or a soldier makes no target; the finger
// is then lifted and put down again a little further out.
class ZombieHunter {
 public:
  explicit ZombieHunter(level_test::Level& level) : level_(level) {}
  // Fires only at the zombies for which `fair` holds.
  ZombieHunter(level_test::Level& level, std::function<bool(const battle::o_z01_idle&)> fair)
      : level_(level), fair_(std::move(fair)) {}

  // Aims for the coming frame: call it before each step.
  void aim() {
    eng::World& w = level_.w();
    const battle::object_selectring* ring = w.first<battle::object_selectring>();
    const battle::o_z01_idle* z = ring ? target(*ring) : nullptr;
    if (!z) {
      lift();
      return;
    }
    if (down_ && frames_down_ >= 3 && !w.exists<battle::object_pointtarget>()) {
      lift();
      reach_ = reach_ == kNear ? kFar : kNear;
      return;
    }
    const double d = eng::point_direction(ring->x, ring->y, z->x, z->y);
    const double vx = ring->x + eng::lengthdir_x(reach_, d) - w.view().x;
    const double vy = ring->y + eng::lengthdir_y(reach_, d) - w.view().y;
    if (down_) {
      w.input().move_finger(0, vx, vy);
    } else {
      w.input().set_finger(0, true, vx, vy);
      down_ = true;
      frames_down_ = 0;
    }
    ++frames_down_;
  }

  void lift() {
    if (!down_) return;
    level_.finger_up();
    down_ = false;
  }

 private:
  static constexpr double kNear = 150, kFar = 210;

  const battle::o_z01_idle* target(const battle::object_selectring& ring) const {
    eng::World& w = level_.w();
    if (!fair_) return w.nearest<battle::o_z01_idle>(ring.x, ring.y);
    const battle::o_z01_idle* best = nullptr;
    double best_d = 0;
    for (const battle::o_z01_idle* z : w.all<battle::o_z01_idle>()) {
      if (!fair_(*z)) continue;
      const double d = eng::point_distance(ring.x, ring.y, z->x, z->y);
      if (!best || d < best_d) best = z, best_d = d;
    }
    return best;
  }

  level_test::Level& level_;
  std::function<bool(const battle::o_z01_idle&)> fair_;
  bool down_ = false;
  int frames_down_ = 0;
  double reach_ = kNear;
};

// Fights the day out as a player would, firing at the nearest zombie until
// the day-end card is up; the finger is lifted before this returns true.
inline bool kill_the_days_zombies(level_test::Level& level, int limit = 5000) {
  eng::World& w = level.w();
  ZombieHunter hunter(level);
  for (int i = 0; i < limit; ++i) {
    hunter.aim();
    level.step();
    if (w.exists<battle::o_dayendcont>()) {
      hunter.lift();
      level.step();
      return true;
    }
  }
  hunter.lift();
  return false;
}

// The gifts by number: the soldier's count each one adds to, and how much.
struct GiftCount {
  const char* count;
  double amount;
};
inline constexpr std::array<GiftCount, 13> kGiftCounts = {{
    {"mine", 10},
    {"minimine", 20},
    {"machineammo", 100},
    {"droidbug", 2},
    {"barbedfence", 5},
    {"wirefence", 2},
    {"handgunammo", 50},
    {"healthitem", 1},
    {"mininuke", 1},
    {"shotgunammo", 30},
    {"sniperammo", 10},
    {"claymore", 2},
    {"wrench", 1},
}};

// Whether some text drawn in the last frame reads exactly `text`.
inline bool drawn(const eng::World& w, const std::string& text) {
  for (const eng::DrawnText& t : w.drawn_texts()) {
    if (t.text == text) return true;
  }
  return false;
}

}  // namespace day_flow
