/*
 * Keeps a bitten soldier on the ground until he can rise as a zombie, and runs the red flash. He
 * joins the day's count on creation, before he has risen.
 */
#include "battle/soldier_death.h"

#include "battle/day_system.h"
#include "battle/zombie.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void o_sol_bitenup::on_create() {
  image_speed = 0.6;
  if (o_daysystem* days = world().first<o_daysystem>()) days->fullz += 1;
}

void o_sol_bitenup::on_step() {
  eng::World& w = world();
  const o_z01_idle* nearest = w.nearest<o_z01_idle>(x, y);
  // A gap of exactly 10 still keeps him down, as does a level without zombies, where nearest is
  // null.
  if (nearest && eng::World::distance(*nearest, *this) > kRiseGap) {
    w.change<o_z01_idle>(*this, true);
  }
}

void o_solHurtRed::on_create() {
  // Added to the starting scale of 1, this gives 61.
  image_xscale += 60;
  image_yscale += 60;
  alarm[0] = kFrames;
}

void o_solHurtRed::on_step() {
  const eng::View& v = world().view();
  // Recentred on every step, so the flash follows a scrolling view.
  move_to(v.x + v.w / 2, v.y + v.h / 2);
}

void o_solHurtRed::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void register_soldier_death() {
  using eng::Kinds;
  Kinds::add<o_sol_bitenup, o_noncollclass>("o_sol_bitenup",
                                            {.sprite = "s_sol_bitenup", .depth = -12});
  // Over the level, under the HUD.
  Kinds::add<o_solHurtRed>("o_solHurtRed", {.sprite = "s_solHurtRed", .depth = -800});
}

}  // namespace battle
