/*
 * Turns a placed ticket into a soldier and then removes the ticket. install_effect creates the
 * soldier and starts timer 0; from its first run on, on_alarm lowers the alpha and restarts the
 * timer for the next frame. The ticket destroys itself once nothing is left to see.
 */
#include "items/recruit/recruit_ticket.h"

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"

namespace items {
namespace {

constexpr int kFadeAlarm = 0;
constexpr int kShown = 70;
constexpr double kFadeStep = 0.05;
constexpr double kScale = 0.8;
constexpr double kAnimation = 0.05;
constexpr double kTolerance = 1e-9;  // twenty steps of 0.05 reach 0

}  // namespace

const Placement& o_SoldierRecTicket::placement() const {
  static const Placement p{
      .install_flag = "deductRecTicket", .ring_offset = 60, .install = Install::kNone};
  return p;
}

void o_SoldierRecTicket::on_create() {
  PlacedItem::on_create();
  image_index = 0;
  image_speed = kAnimation;
  image_xscale = kScale;
  image_yscale = kScale;
}

// Its own install: the soldier it stands for, with his own start kit.
void o_SoldierRecTicket::install_effect(eng::Instance& self) {
  eng::World& w = self.world();
  w.create<battle::object_sol_idle>(self.x, self.y);
  w.audio().play("snd_smartTurr");
  w.create<battle::o_smoke01>(self.x, self.y);
  w.create<battle::o_msprk01>(self.x, self.y);
  // Starts the wait only when the timer is idle, so a countdown already running is not stretched.
  if (self.alarm[kFadeAlarm] == -1) self.alarm[kFadeAlarm] = kShown;
}

void o_SoldierRecTicket::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer != kFadeAlarm) return;
  if (image_alpha > kTolerance) {
    image_alpha -= kFadeStep;
    // Restarting at 1 makes the timer run again in the next frame. Twenty runs bring alpha from 1
    // to about 0, and the twenty-first destroys the ticket.
    alarm[kFadeAlarm] = 1;
  } else {
    destroy();
  }
}

void register_recruit_ticket() {
  eng::Kinds::add<o_SoldierRecTicket, battle::o_smallcollision>(
      "o_SoldierRecTicket", {.sprite = "s_SoldierRecTicket", .depth = kFloorDepth});
}

}  // namespace items
