/*
 * Turns touches into instances that other objects can test by overlap. The controller raises a
 * latch when it creates a finger's box, and the box reads that latch each step: 1 lets it follow
 * the finger, 0 makes it destroy itself.
 */
#include "battle/press_boxes.h"

#include "battle/day_cards.h"
#include "battle/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void o_pbox_cont::on_step() {
  eng::World& w = world();
  const eng::Finger& f0 = w.input().finger(0);
  const eng::Finger& f1 = w.input().finger(1);
  // No new boxes while the day card or the tutorial waits for its tap.
  if (!w.exists<o_dayframe>() && !exists_named(w, "o_tutorialController")) {
    if (f0.down && devmouse0 == 0) {
      devmouse0 = 1;
      // pos is set right after creation because it ties the box to its finger and latch; a box
      // left at 0 follows neither.
      w.create<object_pressbox>(f0.x, f0.y)->pos = 1;
    }
    if (f0.released) devmouse0 = 0;
    if (f1.down && devmouse1 == 0) {
      devmouse1 = 1;
      w.create<object_pressbox>(f1.x, f1.y)->pos = 2;
    }
  }
  if (f1.released) devmouse1 = 0;
}

void o_pbox_cont::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("devmouse0", devmouse0);
  v("devmouse1", devmouse1);
}

void object_pressbox::on_step() {
  eng::World& w = world();
  const o_pbox_cont* cont = w.first<o_pbox_cont>();
  for (int k : {1, 2}) {
    if (pos != k) continue;
    const eng::Finger& f = w.input().finger(k - 1);
    // With no controller the latch reads as 0, so the box goes.
    const double held = cont ? (k == 1 ? cont->devmouse0 : cont->devmouse1) : 0;
    if (held == 0) {
      destroy();
      return;
    }
    move_to(f.x, f.y);
  }
  if (!w.input().finger(0).down && !w.input().finger(1).down) destroy();
}

void object_pressbox::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("pos", pos);
}

void register_press_boxes() {
  eng::Kinds::add<o_pbox_cont>("o_pbox_cont", {.visible = false});
  eng::Kinds::add<object_pressbox>("object_pressbox", {.sprite = "s_pressbox", .visible = false});
}

}  // namespace battle
