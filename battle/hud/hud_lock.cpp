/*
 * Lets the player rearrange the touch controls while the main gate exists. A release on the lock
 * flips between locked and unlocked, and the state is kept twice: in this button's frame and in
 * the controller's gui_lock, which the rest of the HUD reads through hud::locked(). While
 * unlocked, each step carries the control under a finger along with it.
 */
#include "battle/hud/hud_lock.h"

#include "battle/hud/art_hud.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/press_boxes.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Does nothing without a controller, in which case hud::locked() answers true anyway.
void set_gui_lock(eng::World& w, double v) {
  if (object_UIcontroller* ui = w.first<object_UIcontroller>()) ui->gui_lock = v;
}

// The three movable controls show their locked (0) or unlocked (1) look.
void show_controls(eng::World& w, double frame) {
  w.each<o_joyrotate_frame>([frame](eng::Instance& c) { c.image_index = frame; });
  w.each<o_joymove_frame>([frame](eng::Instance& c) { c.image_index = frame; });
  w.each<o_assaultfire>([frame](eng::Instance& c) { c.image_index = frame; });
}

// The control a finger is on, the fire pad first.
MovableControl* control_under_finger(eng::World& w) {
  if (auto* pad = w.first<o_assaultfire>(); pad && w.overlapping<object_pressbox>(*pad)) return pad;
  if (auto* aim = w.first<o_joyrotate_frame>(); aim && w.overlapping<object_pressbox>(*aim)) {
    return aim;
  }
  if (auto* mv = w.first<o_joymove_frame>(); mv && w.overlapping<object_pressbox>(*mv)) return mv;
  return nullptr;
}

}  // namespace

void o_gui_lock::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_gui_lock::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + kViewY);
  // Only while the gate stands shut.
  if (!w.exists<o_maingate>()) {
    destroy();
    return;
  }
  if (hud::locked(w)) return;
  if (hud::gate_question(w)) {
    set_gui_lock(w, 1);
    image_index = 0;
    show_controls(w, 0);
    return;
  }
  if (MovableControl* c = control_under_finger(w)) {
    // A control comes back only if some press box overlaps it, so there is a first box to read
    // here. The offsets are relative to the view: a finger at x 740 with the view at 100 stores
    // 640.
    const object_pressbox* finger = w.first<object_pressbox>();
    c->move_to(finger->x, finger->y);
    c->offset_x() = finger->x - w.view().x;
    c->offset_y() = finger->y - w.view().y;
  }
}

void o_gui_lock::on_release() {
  eng::World& w = world();
  if (image_index == 0) {
    // These screens block unlocking only; locking again is always allowed.
    if (hud::tutorial_close(w) || hud::slot_screen(w) || hud::day_card(w) || hud::trade_screen(w)) {
      return;
    }
    unlock();
  } else if (image_index == 1) {
    lock();
  }
}

void o_gui_lock::unlock() {
  eng::World& w = world();
  image_index = 1;
  set_gui_lock(w, 0);
  // INV and COMMAND are both put back to rest, protocol state included, so the next touch after
  // locking starts from 0. Clearing compcont_pressed also makes an open command panel remove
  // itself.
  if (InvButton* inv = w.first<InvButton>()) {
    inv->inv_clicked = 0;
    inv->image_index = 0;
    inv->pboxpress = 0;
  }
  if (object_compcontrol* c = w.first<object_compcontrol>()) {
    c->compcont_pressed = 0;
    c->image_index = 0;
    c->pboxpress = 0;
  }
  show_controls(w, 1);
  w.audio().play("snd_bpress01");
}

void o_gui_lock::lock() {
  eng::World& w = world();
  set_gui_lock(w, 1);
  show_controls(w, 0);
  image_index = 0;
  w.audio().play("snd_bpress01");
}

void o_gui_lock::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, kViewX, kViewY, image_xscale, image_yscale, 0,
               image_blend, image_alpha);
}

void register_hud_lock() {
  eng::Kinds::add<o_gui_lock>("o_gui_lock", {.sprite = "s_gui_lock", .depth = -100});
}

}  // namespace battle
