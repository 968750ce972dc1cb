#include "battle/squad/select_ring.h"

#include "battle/day/day_system.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_lock.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

// --- the ring ---

void object_selectring::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_selectring::on_step() {
  eng::World& w = world();
  // Who is under the ring is settled once, before the ring moves.
  object_sol_idle* soldier_under = w.at_point<object_sol_idle>(x, y);
  o_man_idle* citizen_under = w.at_point<o_man_idle>(x, y);

  if (!soldier_under) {
    if (object_sol_idle* first = w.first<object_sol_idle>()) {
      move_to(first->x, first->y);
    } else if (o_man_idle* citizen = w.first<o_man_idle>()) {
      move_to(citizen->x, citizen->y);
    }
  }
  // The citizen the ring reached last frame takes up arms.
  if (!w.exists<object_sol_idle>() && citizen_under) {
    w.create<object_sol_idle>(citizen_under->x, citizen_under->y);
    citizen_under->destroy();
  }
  const o_daysystem* days = w.first<o_daysystem>();
  if (days && days->autoplayerselect == 1 && !w.exists<object_sol_idle>() &&
      !w.exists<o_man_idle>()) {
    destroy();
    return;
  }
  // Of two rings the newest stays. A new ring takes its first step in the
  // frame that made it, after the old one has stepped, so "all but the
  // newest go" leaves both up for that frame and only the new one after it.
  const auto& rings = w.list(eng::kind_id<object_selectring>());
  if (rings.size() > 1 && rings.back() != this) destroy();
}

void object_selectring::on_end_step() {
  eng::World& w = world();
  if (!w.exists<object_sol_idle>()) return;
  if (object_sol_idle* s = w.at_point<object_sol_idle>(x, y)) {
    move_to(s->x, s->y);
    image_angle = s->image_angle;
    set_direction(s->direction());
  }
}

// --- the switch ---

eng::Id& o_changesol::slot(int k) {
  eng::Id* const slots[kSlots] = {&one, &two,   &three, &four, &five,
                                  &six, &seven, &eight, &nine, &ten};
  return *slots[k];
}

eng::Id o_changesol::slot(int k) const { return const_cast<o_changesol*>(this)->slot(k); }

void o_changesol::on_create() {
  image_index = 0;
  image_speed = 0;
  eng::World& w = world();
  const object_selectring* ring = w.first<object_selectring>();
  const object_sol_idle* under = ring ? w.at_point<object_sol_idle>(ring->x, ring->y) : nullptr;
  soldid = under ? under->solnum : 0;
}

void o_changesol::on_step() {
  eng::World& w = world();
  const int soldiers = w.count<object_sol_idle>();
  if (soldiers == 1) {
    image_index = 0;
    soldid = w.first<object_sol_idle>()->solnum;
  }

  // The switch rests while a screen is over the level, the HUD layout is
  // being changed, a joystick is held, or no zombie has come yet.
  if (soldiers == 0) return;
  if (hud::gate_question(w) || hud::trade_screen(w) || hud::day_card(w) || hud::day_end_card(w) ||
      hud::tutorial_close(w) || hud::slot_screen(w)) {
    return;
  }
  if (const object_UIcontroller* ui = w.first<object_UIcontroller>(); ui && ui->gui_lock != 1) {
    return;
  }
  if (hud::joyrottouch(w) != 0 || hud::joymovetouch(w) != 0) return;
  if (!w.exists<o_z01_idle>()) return;

  scr_SetUpSoldierID(w);

  const bool pressed = w.overlapping<object_pressbox>(*this) != nullptr;
  if (pressed) {
    if (image_index == 0) {
      image_index = 1;
      globals(w).itemselected = 0;
    }
  } else if (soldid < 11 && select == 0 && image_index == 1) {
    soldid += 1;
  }
  if (image_index == 1 && select == 0 && soldid == 11) soldid = 1;

  if (select == 0 && !pressed && image_index == 1) {
    for (object_sol_idle* s : w.all<object_sol_idle>()) {
      if (s->selected != 0 || s->solnum != soldid) continue;
      w.create<object_selectring>(s->x, s->y);
      w.audio().play("snd_metalsnds");
      s->selected = 1;
      soldid = s->solnum;
      select = 1;
      image_index = 0;
      alarm[0] = 1;
      break;
    }
  }

  // Hidden with a single soldier, unless the HUD layout is open for moving.
  const int now = w.count<object_sol_idle>();
  if (const o_gui_lock* lock = w.first<o_gui_lock>()) {
    if (now > 1 || lock->image_index == 1) {
      visible = true;
    } else if (now == 1) {
      visible = false;
    }
  } else if (now > 1) {
    visible = true;
  } else if (now == 1) {
    visible = false;
  }
}

void o_changesol::on_alarm(int timer) {
  if (timer == 0) select = 0;
}

void o_changesol::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, kChangeSolViewX, kChangeSolViewY, image_xscale,
               image_yscale, 0, image_blend, image_alpha);
}

void o_changesol::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  static constexpr const char* kNames[kSlots] = {"one", "two",   "three", "four", "five",
                                                 "six", "seven", "eight", "nine", "ten"};
  for (int k = 0; k < kSlots; ++k) v(kNames[k], eng::IdRef{slot(k)});
  v("soldid", soldid);
  v("select", select);
}

void scr_SetUpSoldierID(eng::World& world) {
  o_changesol* sw = world.first<o_changesol>();
  if (!sw) return;
  for (object_sol_idle* s : world.all<object_sol_idle>()) {
    if (s->solnum >= 1 && s->solnum <= o_changesol::kSlots) {
      sw->slot(static_cast<int>(s->solnum) - 1) = s->id();
    }
  }
}

void register_select_ring() {
  eng::Kinds::add<object_selectring>("object_selectring", {.sprite = "s_selectring", .depth = -15});
  eng::Kinds::add<o_changesol>("o_changesol",
                               {.sprite = "s_changesol", .depth = -100, .takes_presses = true});
}

}  // namespace battle
