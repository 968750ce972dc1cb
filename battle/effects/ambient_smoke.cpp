/*
 * Keeps smoke clouds drifting across the view. A hidden spawner waits on timer 0, creates a cloud
 * to its right at a random height and sets the timer again; each cloud then moves left by itself
 * until it has left the view.
 */
#include "battle/effects/ambient_smoke.h"

#include <array>

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr double kCloudDx = 300;
constexpr std::array<double, 15> kCloudDy = {-800, -600, -500, -400, -300, -200, -100, 0,
                                             100,  200,  300,  400,  500,  600,  800};
constexpr double kCloudSpeed = 1.5, kCloudScale = 4;

}  // namespace

void o_effspn1::on_create() { alarm[0] = world().random().choose({200, 300}); }

void o_effspn1::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  // The upper bound is the last index, 14, so the draw stays inside the table of 15 heights.
  const double dy = kCloudDy[static_cast<size_t>(w.random().integer(0, kCloudDy.size() - 1))];
  w.create<o_env_smoke01>(x + kCloudDx, y + dy);
  // The timer has to be set again here, or the first cloud would be the last.
  alarm[0] = w.random().choose({100, 150});
}

void o_env_smoke01::on_create() {
  set_hspeed(-kCloudSpeed);
  image_index = static_cast<double>(world().random().integer(0, 2));
  image_speed = 0;
  image_xscale = image_yscale = kCloudScale;
}

void o_env_smoke01::on_step() {
  // Testing the right edge of the box keeps a cloud until its whole width has passed the view's
  // left edge.
  if (bbox().right < world().view().x) destroy();
}

void register_ambient_smoke() {
  using eng::Kinds;
  Kinds::add<o_effspn1>("o_effspn1", {.sprite = "s_effspn", .visible = false});
  Kinds::add<o_env_smoke01, o_bigeffectclass>("o_env_smoke01",
                                              {.sprite = "s_env_smoke01", .depth = -60});
}

}  // namespace battle
