#pragma once

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace battle {
class o_z01_idle;
}

namespace items {

// What the droid bug, the bots and the saw fan share.

inline constexpr double kBotStep = 5;  // pixels per obstacle-avoiding step
inline constexpr double kShotAhead = 20;

// Distances are reals from boxes at fractional places: a zombie set exactly
// 200 px off counts as at 200, not a hair under.
inline constexpr double kTolerance = 1e-6;
inline bool below(double a, double b) { return a < b - kTolerance; }
inline bool above(double a, double b) { return a > b + kTolerance; }

// Whether the gate switch stands, that is whether it is the preparation phase.
bool preparing(eng::World& w);

// The zombie whose origin lies nearest to (x, y), or null.
battle::o_z01_idle* nearest_zombie(eng::World& w, double x, double y);

// Whether the straight line from `self` to (tx, ty) meets no item, wall or
// door; `self`'s own outline does not count.
bool line_clear(eng::World& w, const eng::Instance& self, double tx, double ty);

// Turns `self` to face (tx, ty), both its angle and its direction.
void face(eng::Instance& self, double tx, double ty);

// Makes a shot of kind T `kShotAhead` px ahead of `self` along its angle,
// flying that way.
template <class T>
T* shoot(eng::Instance& self) {
  eng::World& w = self.world();
  const double a = self.image_angle;
  T* shot = w.create<T>(self.x + eng::lengthdir_x(kShotAhead, a),
                        self.y + eng::lengthdir_y(kShotAhead, a));
  shot->image_angle = a;
  shot->set_direction(a);
  return shot;
}

// Creates a control of kind C at `self` unless one exists.
template <class C>
void ensure_control(eng::Instance& self) {
  eng::World& w = self.world();
  if (!w.exists<C>()) w.create<C>(self.x, self.y);
}

// The touch marker's options close when the marker stands on `self`, the
// item about to go.
void close_options_on(eng::Instance& self);

// The scorch mark of a blast at `self`'s place (it comes with the blasts;
// while that kind is missing nothing is left).
void leave_scorch(eng::Instance& self);

// The harmless bot explosion shared by the turret, medic and guard bots: bang,
// smoke, flare and sparks at the bot, a scorch mark; the bot is removed. It
// makes no blast area and hurts nothing.
void bot_explosion(eng::Instance& bot);

// Runs `act` as every placed bot of kind T, or removes the control when no
// bot of the kind is left.
template <class T, class F>
void run_bots(eng::Instance& control, F&& act) {
  eng::World& w = control.world();
  if (!w.exists<T>()) {
    control.destroy();
    return;
  }
  w.each<T>([&act](T& bot) {
    if (bot.placed == 1) act(bot);
  });
}

}  // namespace items
