#pragma once

// The prepared level with the day's own zombies held back, so that each test
// brings the zombies it needs; and the player's ways to fire.

#include <set>
#include <string_view>

#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_switches.h"
#include "battle/rules/named_kinds.h"
#include "hud_fixture.h"

namespace combat_test {

class Combat : public hud_test::Prepared {
 protected:
  void SetUp() override {
    Prepared::SetUp();
    level.days().zcreate = 0;  // nothing more of the day spawns
    w().each<battle::o_z01_idle>([](battle::o_z01_idle& z) { z.destroy(); });
    step();
  }

  // A zombie that stays where it is put and bites no one.
  battle::o_z01_idle* frozen_zombie(double x, double y) {
    battle::o_z01_idle* z = w().create<battle::o_z01_idle>(x, y);
    z->set_status(&battle::o_z01_idle::Frozen);
    z->alarm[battle::o_z01_idle::kFreezeTimer] = 100000;
    return z;
  }

  // The first finger held on a room point: on open ground it becomes the
  // tap-to-aim target, and the selected soldier fires at it two frames on.
  void hold_at(double x, double y) { down(0, x - w().view().x, y - w().view().y); }
  void drag_to(double x, double y) { move(0, x - w().view().x, y - w().view().y); }

  // Puts one weapon in a soldier's hand, as the switches would.
  static void hold(battle::object_sol_idle& s, std::string_view weapon) {
    s.machgunselect = weapon == "machine gun";
    s.shotgunselect = weapon == "shotgun";
    s.sniperselect = weapon == "sniper rifle";
    s.handgunselect = weapon == "handgun";
    s.knifeselect = weapon == "knife";
    s.noweapselected = weapon == "handgun" || weapon == "knife";
  }

  double frame_of(const char* switch_kind) {
    eng::Instance* sw = battle::first_named(w(), switch_kind);
    return sw ? sw->image_index : -1;
  }

  // Ids of the named kind's instances seen so far, gathered frame by frame.
  void gather(std::string_view kind, std::set<eng::Id>& seen) {
    for (eng::Instance* in : battle::all_named(w(), kind)) seen.insert(in->id());
  }
};

}  // namespace combat_test
