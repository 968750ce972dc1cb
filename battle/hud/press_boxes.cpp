#include "battle/hud/press_boxes.h"

#include "battle/hud/hud_state.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr const char* kLevelRoom = "rm_level01";

template <class Marker>
object_pressbox* mark_finger(eng::World& w, const eng::Finger& f) {
  object_pressbox* box = w.create<object_pressbox>(f.x, f.y);
  w.create<Marker>(f.x, f.y);
  return box;
}

}  // namespace

// --- the touch controller ---

void o_pbox_cont::on_step() {
  eng::World& w = world();
  const eng::Finger& f0 = w.input().finger(0);
  const eng::Finger& f1 = w.input().finger(1);
  // The day card and the tutorial close on the first finger's release, which
  // comes before this step: the release is still seen here.
  if (!hud::day_card(w) && !hud::tutorial(w)) {
    if (f0.down && devmouse0 == 0) {
      devmouse0 = 1;
      object_pressbox* box = mark_finger<o_dev0>(w, f0);
      // The control the press went to may have gone in it (the C4 button
      // with the last charge, the timer panel's START): it was still the
      // control's press.
      if (f0.pressed && w.press_taken_by() != eng::kNoKind) box->pmav = 1;
    }
    if (f0.released) devmouse0 = 0;
    if (f1.down && devmouse1 == 0) {
      devmouse1 = 1;
      mark_finger<o_dev1>(w, f1);
    }
  }
  if (f1.released) devmouse1 = 0;

  w.each<object_pressbox>([&](object_pressbox& b) {
    const auto stray = [&b](const eng::Finger& f) {
      return eng::point_distance(b.x, b.y, f.x, f.y) > kStrayDistance;
    };
    if ((devmouse0 == 0 && b.pos == 1 && stray(f0)) ||
        (devmouse1 == 0 && b.pos == 2 && stray(f1))) {
      b.destroy();
    }
  });
}

void o_pbox_cont::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("devmouse0", devmouse0);
  v("devmouse1", devmouse1);
}

// --- the press box ---

void object_pressbox::on_create() {
  eng::World& w = world();
  if (hud::day_card(w) || hud::tutorial_close(w)) {
    pmav = 1;
    return;
  }
  // A press on a control is the control's, and one on a soldier is not
  // meant to shoot him.
  if (w.press_taker_over(*this) || w.overlapping<object_sol_idle>(*this)) pmav = 1;
}

bool object_pressbox::follow_finger(int finger) {
  eng::World& w = world();
  const eng::Finger& f = w.input().finger(finger);
  const double me = finger + 1;
  const bool on_marker = finger == 0 ? w.overlapping<o_dev0>(*this) != nullptr
                                     : w.overlapping<o_dev1>(*this) != nullptr;
  if (f.down && on_marker) pos = me;
  if (pos != me) return true;
  move_to(f.x, f.y);
  const o_pbox_cont* cont = w.first<o_pbox_cont>();
  const double held = cont ? (finger == 0 ? cont->devmouse0 : cont->devmouse1) : 0;
  if (held == 0) {
    destroy();
    return false;
  }
  return true;
}

void object_pressbox::on_step() {
  eng::World& w = world();
  if (!follow_finger(0) || !follow_finger(1)) return;
  // A knob outlives its joystick by no more than this.
  if (hud::joyrottouch(w) == 0) w.each<o_joyrothandle>([](eng::Instance& k) { k.destroy(); });
  if (hud::joymovetouch(w) == 0) w.each<o_joymovehandle>([](eng::Instance& k) { k.destroy(); });
  if (!w.input().finger(0).down && !w.input().finger(1).down) {
    destroy();
    return;
  }
  // One joystick for the box's whole life, wherever it is dragged.
  if (move == 0 && rotate == 0 && w.overlapping<o_joyrotate_frame>(*this)) rotate = 1;
  if (move == 0 && rotate == 0 && w.overlapping<o_joymove_frame>(*this)) move = 1;
  if (rotate == 1) w.each<o_joyrothandle>([this](eng::Instance& k) { k.move_to(x, y); });
  if (move == 1) w.each<o_joymovehandle>([this](eng::Instance& k) { k.move_to(x, y); });
  if (w.room_name() != kLevelRoom) return;
  tap_to_aim();
  drag_to_fire();
}

void object_pressbox::tap_to_aim() {
  eng::World& w = world();
  if (hud::joyrottouch(w) != 0 || hud::fire_box(w)) return;
  if (pmav == 0) trgt = 1;
  if (trgt != 1) return;
  object_pointtarget* target = w.first<object_pointtarget>();
  if (target) {
    target->move_to(x, y);
  } else if (const object_selectring* ring = w.first<object_selectring>()) {
    target = w.create<object_pointtarget>(x, y);
    const double to_ring = eng::point_direction(x, y, ring->x, ring->y);
    target->set_direction(to_ring);
    target->image_angle = to_ring;
  }
}

void object_pressbox::drag_to_fire() {
  eng::World& w = world();
  if (hud::joyrottouch(w) != 0 || hud::tap_target(w) || hud::trade_screen(w) ||
      hud::slot_screen(w) || hud::pause_menu(w) || hud::inv_clicked(w) != 0 ||
      hud::compcont_pressed(w) != 0 || !hud::locked(w)) {
    return;
  }
  if (w.overlapping<o_assaultfire>(*this) || w.overlapping<o_rf_box>(*this)) rft = 1;
  if (rft != 1) return;
  if (!w.exists<o_rf_box>() && w.exists<object_selectring>()) w.create<o_rf_box>(x, y);
  w.each<o_rf_box>([this](eng::Instance& b) { b.move_to(x, y); });
}

void object_pressbox::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("pos", pos);
  v("rotate", rotate);
  v("move", move);
  v("trgt", trgt);
  v("rft", rft);
  v("pmav", pmav);
}

// --- finger markers ---

void FingerMarker::on_create() {
  image_index = 0;
  image_speed = 0;
  alarm[0] = kFrames;
}

void FingerMarker::on_alarm(int timer) {
  if (timer == 0) destroy();
}

void FingerMarker::on_draw(eng::Draw& d) {
  // A ripple where the finger went down, so a touch is seen to land.
  const double left = alarm[0] > 0 ? alarm[0] : 0;
  const double grown = 1 - left / kFrames;
  d.sprite_ext(sprite_index(), 0, x, y, 0.6 + 0.8 * grown, 0.6 + 0.8 * grown, 0, eng::c_white,
               0.7 * (1 - grown));
}

void register_press_boxes() {
  using eng::Kinds;
  Kinds::add<o_pbox_cont>("o_pbox_cont", {.visible = false});
  Kinds::add<object_pressbox>("object_pressbox", {.sprite = "s_pressbox", .visible = false});
  Kinds::add<o_dev0>("o_dev0", {.sprite = "s_fingermark", .depth = -900});
  Kinds::add<o_dev1>("o_dev1", {.sprite = "s_fingermark", .depth = -900});
}

}  // namespace battle
