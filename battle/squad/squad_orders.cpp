#include "battle/squad/squad_orders.h"

#include "battle/art/art.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_command.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_poses.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

double current_command(eng::World& w) {
  const object_compcontrol* c = w.first<object_compcontrol>();
  return c ? c->command : object_compcontrol::kStayAndAttack;
}

}  // namespace

void squad_step(object_sol_idle& s) {
  eng::World& w = s.world();
  const double command = current_command(w);
  if (command == object_compcontrol::kFollowMe && !w.exists<o_com_guide01>()) {
    w.create<o_com_guide01>(s.x, s.y);
  }
  // The move buttons belong to stay and attack; under any other command a
  // finger that was still on one when the panel shut would otherwise leave
  // the squad waiting for a walk order that no button can end.
  if (!w.exists<o_z01_idle>() || command != object_compcontrol::kStayAndAttack) {
    s.movefront = 0;
    s.moveback = 0;
  }
  if (command != object_compcontrol::kProtectColony || s.selected != 0) s.point_walk = {};
  if (s.selected != 0 || !weapon_in_hand(s)) return;
  if (command == object_compcontrol::kFollowMe) {
    follow_me(s);
  } else if (command == object_compcontrol::kStayAndAttack) {
    stay_and_attack(s);
  } else if (command == object_compcontrol::kStayIdle) {
    stay_idle(s);
  } else if (command == object_compcontrol::kProtectColony) {
    protect_colony(s);
  }
}

void o_com_guide01::on_step() {
  eng::World& w = world();
  const object_selectring* ring = w.first<object_selectring>();
  if (!ring || current_command(w) != object_compcontrol::kFollowMe) {
    destroy();
    return;
  }
  move_to(ring->x, ring->y);
  image_angle = ring->image_angle;
  set_direction(ring->direction());
}

void register_squad() {
  // Unseen; a 100-pixel square about the leader.
  art::sprite("s_com_guide01", 100, 100, 50, 50, 1,
              [](eng::Canvas& c, int) { c.clear(art::kClear); });
  eng::Kinds::add<o_com_guide01>("o_com_guide01", {.sprite = "s_com_guide01", .visible = false});
}

}  // namespace battle
