#pragma once

// The prepared level with the squad's command panel worked by the first
// finger, as a player works it, and the gates opened the same way.

#include <set>
#include <string>

#include "battle/hud/command_panel.h"
#include "battle/hud/hud_command.h"
#include "battle/level/level_fixtures.h"
#include "battle/squad/projectiles.h"
#include "combat_fixture.h"
#include "engine/core/geometry.h"

namespace squad_test {

struct Spot {
  double x, y;
};
// Where the player's finger goes on the view.
inline constexpr Spot kCommand{620, 496};
inline constexpr Spot kProtectColony{630, 125};
inline constexpr Spot kChangeWeapons{630, 183};
inline constexpr Spot kFreeAttack{630, 241};
inline constexpr Spot kStayIdle{725, 125};
inline constexpr Spot kFollowMe{725, 183};
inline constexpr Spot kStayAndAttack{725, 241};
inline constexpr Spot kMoveFront{651.2, 311.5};
inline constexpr Spot kMoveBack{705, 311.5};
inline constexpr Spot kOpenGates{392, 100};
inline constexpr Spot kGateYes{467, 375};
inline constexpr Spot kGateNo{319, 375};
inline constexpr Spot kKnifeSwitch{745, 110};
inline constexpr Spot kHandgunSwitch{745, 180};
inline constexpr Spot kWeaponSwitch{745, 250};
// The protect point of the colony yard.
inline constexpr Spot kProtectPoint{1250, 800};

class SquadCommands : public combat_test::Combat {
 protected:
  battle::object_compcontrol& command() { return *w().first<battle::object_compcontrol>(); }
  battle::object_sol_idle& follower() { return *number(2); }

  // COMMAND toggles on a touch held for a few frames and lifted.
  void touch_command() { press(kCommand, 3); }
  void press(Spot s, int frames = 2) {
    down(0, s.x, s.y);
    step(frames);
    up(0);
    step(2);
  }
  // The same with the second finger, while the first stays where it is.
  void press_second(Spot s, int frames) {
    down(1, s.x, s.y);
    step(frames);
    up(1);
    step(2);
  }
  // Opens the panel, presses an order button, closes the panel.
  void order(Spot button) {
    touch_command();
    ASSERT_EQ(command().compcont_pressed, 1) << "the panel opened";
    press(button);
    touch_command();
    ASSERT_EQ(command().compcont_pressed, 0) << "the panel closed";
    step();
  }
  void open_gates() {
    tap(kOpenGates.x, kOpenGates.y);
    tap(kGateYes.x, kGateYes.y);
    step(10);
    ASSERT_FALSE(w().exists<battle::object_maingateswitch>());
  }
  // A zombie that stays put, bites no one and outlasts the rounds.
  battle::o_z01_idle* standing_zombie(double x, double y) {
    battle::o_z01_idle* z = frozen_zombie(x, y);
    z->zomb01health = 1e9;
    return z;
  }
  int sounds_named(const std::string& name) {
    int n = 0;
    for (const eng::SoundEvent& e : w().audio().log()) n += e.name == name && e.op == "play";
    return n;
  }
  double rounds(const battle::object_sol_idle& s) {
    return s.machineammo + s.shotgunammo + s.sniperammo + s.handgunammo;
  }
  bool on_protect_point(battle::object_sol_idle& s) {
    return w().overlapping<battle::o_protectpoint>(s) != nullptr;
  }
};

}  // namespace squad_test
