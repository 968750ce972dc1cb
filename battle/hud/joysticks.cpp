/*
 * Turns press boxes into the state of the two joysticks, the fire pad and the aim target, step by
 * step. A touched frame raises its touch flag and puts a knob on the press boxes that have taken
 * its role; from then on the knob carries the hold, and the frame drops the flag once no knob is
 * left. Each frame reads the other's flag before it begins, so the two holds exclude each other.
 * Frames take their place and accept touches only while the layout is locked, but they let go in
 * either state.
 */
#include "battle/hud/joysticks.h"

#include "battle/hud/art_hud.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/press_boxes.h"
#include "battle/squad/select_ring.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Every press box that has taken `role` and is not yet on a knob gets one.
template <class Knob>
void give_knobs(eng::World& w, double object_pressbox::*role) {
  // A press box takes its role in its own step. If none has the role yet, no knob is made, the
  // calling frame clears its flag at the end of the same step, and the next step tries again.
  for (object_pressbox* b : w.all<object_pressbox>()) {
    if ((b->*role) == 1 && !w.overlapping<Knob>(*b)) w.create<Knob>(b->x, b->y);
  }
}

// Draws an instance standing in the room on the screen layer.
void draw_on_view(eng::Instance& in, eng::Draw& d) {
  // Instances stand in room coordinates and the screen layer counts from the view's corner: with
  // the view at x 400, a knob at x 510 is drawn at 110.
  const eng::View& v = in.world().view();
  d.sprite_ext(in.sprite_index(), in.image_index, in.x - v.x, in.y - v.y, in.image_xscale,
               in.image_yscale, in.image_angle, in.image_blend, in.image_alpha);
}

}  // namespace

// --- movable controls ---

void MovableControl::on_create() {
  image_index = 0;
  image_speed = 0;
}

// The room position has to follow the view because touches are found by overlap in the room. With
// the view at x 400 and an offset of 110, the control stands at x 510, under its picture.
void MovableControl::keep_place() {
  move_to(world().view().x + offset_x(), world().view().y + offset_y());
}

void MovableControl::on_draw_gui(eng::Draw& d) {
  d.sprite_ext(sprite_index(), image_index, offset_x(), offset_y(), image_xscale, image_yscale, 0,
               image_blend, image_alpha);
  art::hud_caption(d, offset_x(), offset_y() + caption_dy(), caption(), false);
}

// --- aim joystick ---

void o_joyrotate_frame::on_step() {
  eng::World& w = world();
  if (hud::locked(w)) {
    keep_place();
    // A finger already aiming by tap must not turn into a joystick hold when it slides over this
    // frame. The move frame has no such test, so walking can begin during tap-to-aim.
    if (!hud::tap_target(w) && !hud::trade_screen(w) && w.overlapping<object_pressbox>(*this) &&
        hud::joymovetouch(w) == 0 && joyrottouch == 0) {
      joyrottouch = 1;
      give_knobs<o_joyrothandle>(w, &object_pressbox::rotate);
    }
  }
  // Outside the lock test, so that a hold also ends when the layout is unlocked. It also takes
  // back a flag raised above for which no knob was made.
  if (!w.exists<o_joyrothandle>()) joyrottouch = 0;
}

void o_joyrotate_frame::fields(eng::FieldVisitor& v) {
  MovableControl::fields(v);
  v("rframex", rframex);
  v("rframey", rframey);
  v("joyrottouch", joyrottouch);
}

// Reaching the fire pad ends the hold although the finger is still down. The press box keeps its
// role, so sliding back onto the frame gives it a new knob.
void JoystickKnob::let_go_unless_held(double touch) {
  eng::World& w = world();
  if (!w.overlapping<object_pressbox>(*this) || touch == 0 || w.overlapping<o_assaultfire>(*this)) {
    destroy();
  }
}

void JoystickKnob::on_draw_gui(eng::Draw& d) { draw_on_view(*this, d); }

void o_joyrothandle::on_step() { let_go_unless_held(hud::joyrottouch(world())); }

// --- move joystick ---

void o_joymove_frame::on_step() {
  eng::World& w = world();
  if (hud::locked(w)) {
    keep_place();
    if (hud::joyrottouch(w) == 0 && !hud::trade_screen(w) && !hud::gate_question(w) &&
        w.overlapping<object_pressbox>(*this) && joymovetouch == 0) {
      joymovetouch = 1;
      give_knobs<o_joymovehandle>(w, &object_pressbox::move);
    }
  }
  if (!w.exists<o_joymovehandle>()) joymovetouch = 0;
}

void o_joymove_frame::fields(eng::FieldVisitor& v) {
  MovableControl::fields(v);
  v("mframex", mframex);
  v("mframey", mframey);
  v("joymovetouch", joymovetouch);
}

void o_joymovehandle::on_step() { let_go_unless_held(hud::joymovetouch(world())); }

// --- fire pad ---

void o_assaultfire::on_step() {
  eng::World& w = world();
  if (hud::locked(w)) {
    keep_place();
    // Read before the boxes below are removed: in the step that removes the last one, firing is
    // still 1, and it falls to 0 in the next locked step.
    firing = w.exists<o_rf_box>() ? 1 : 0;
    w.each<o_rf_box>([&w](o_rf_box& b) {
      if (!w.overlapping<object_pressbox>(b)) b.destroy();
    });
  }
  // Kept outside the lock test so the pad also hides and returns while the layout is unlocked.
  visible = hud::inv_clicked(w) == 0 && hud::compcont_pressed(w) == 0;
}

void o_rf_box::on_draw_gui(eng::Draw& d) { draw_on_view(*this, d); }

void o_assaultfire::fields(eng::FieldVisitor& v) {
  MovableControl::fields(v);
  v("AframeX", AframeX);
  v("AframeY", AframeY);
  v("firing", firing);
}

// --- tap-to-aim target ---

void object_pointtarget::on_step() {
  eng::World& w = world();
  // Without a ring the target keeps its last direction and angle.
  if (const object_selectring* ring = w.first<object_selectring>()) {
    const double to_ring = eng::point_direction(x, y, ring->x, ring->y);
    set_direction(to_ring);
    image_angle = to_ring;
  }
  if (!w.overlapping<object_pressbox>(*this)) destroy();
}

// Kinds that take presses claim a finger that goes down on them: its press box is then barred from
// starting tap-to-aim. Knobs need no claim, since they appear only under a finger already held.
void register_joysticks() {
  using eng::Kinds;
  // The HUD draws in front of the level; knobs in front of their frames.
  Kinds::add<o_joyrotate_frame>(
      "o_joyrotate_frame", {.sprite = "s_joyrotate_frame", .depth = -100, .takes_presses = true});
  Kinds::add<o_joymove_frame>("o_joymove_frame",
                              {.sprite = "s_joymove_frame", .depth = -100, .takes_presses = true});
  Kinds::add<o_assaultfire>("o_assaultfire",
                            {.sprite = "s_rotfireframe", .depth = -100, .takes_presses = true});
  Kinds::add<o_joyrothandle>("o_joyrothandle", {.sprite = "s_joyrothandle", .depth = -110});
  Kinds::add<o_joymovehandle>("o_joymovehandle", {.sprite = "s_joymovehandle", .depth = -110});
  Kinds::add<o_rf_box>("o_rf_box", {.sprite = "s_rf_box", .depth = -110});
  Kinds::add<object_pointtarget>("object_pointtarget", {.sprite = "s_pointtarget", .depth = -40});
}

}  // namespace battle
