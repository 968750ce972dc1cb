#pragma once

// Playing the day's flow from outside: where the player's finger goes on the
// view for each screen, and the few moves every day-flow test makes.

#include <array>
#include <string>

#include "battle/day_cards.h"
#include "battle/zombie.h"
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

// Until combat fires for real, the day's zombies are killed by taking their
// health as they come: the zombie pass then kills each with the kill pay, as
// in play. True once the day-end card is up.
inline bool kill_the_days_zombies(level_test::Level& level, int limit = 5000) {
  eng::World& w = level.w();
  return level.step_until(
      [&w] {
        w.each<battle::o_z01_idle>([](battle::o_z01_idle& z) { z.zomb01health = 0; });
        return w.exists<battle::o_dayendcont>();
      },
      limit);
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
