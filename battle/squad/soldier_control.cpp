#include "battle/squad/soldier_control.h"

#include <algorithm>
#include <array>

#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/hud_switches.h"
#include "battle/hud/joysticks.h"
#include "battle/rules/globals.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "battle/squad/soldier_poses.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

// The lives at which a bitten soldier cries out.
constexpr std::array<double, 5> kPainLives = {99, 70, 50, 20, 1};
constexpr int kNoMainWeapon = 3;  // the weapon switch's frame
constexpr double kWalkPitch = 0.75;

bool bitten(eng::World& w, object_sol_idle& s) {
  return w.overlapping<o_z01bite>(s) || w.overlapping<o_z01_idle>(s);
}

// Where the joysticks stand: free (neither held), aim or move (one held),
// or between the two for a frame (no row applies).
struct Sticks {
  enum class State { kFree, kAim, kMove, kBetween } state = State::kBetween;
  double aim = 0, move = 0;  // angles from each frame to its knob
};

Sticks read_sticks(eng::World& w) {
  Sticks s;
  const o_joyrotate_frame* aim_frame = w.first<o_joyrotate_frame>();
  const o_joymove_frame* move_frame = w.first<o_joymove_frame>();
  const o_joyrothandle* aim_knob = w.first<o_joyrothandle>();
  const o_joymovehandle* move_knob = w.first<o_joymovehandle>();
  const double rt = hud::joyrottouch(w), mt = hud::joymovetouch(w);
  if (!aim_knob && !move_knob && rt == 0 && mt == 0) {
    s.state = Sticks::State::kFree;
  } else if (aim_knob && aim_frame && rt == 1 && mt == 0) {
    s.state = Sticks::State::kAim;
    s.aim = eng::point_direction(aim_frame->x, aim_frame->y, aim_knob->x, aim_knob->y);
  } else if (move_knob && move_frame && mt == 1 && rt == 0) {
    s.state = Sticks::State::kMove;
    s.move = eng::point_direction(move_frame->x, move_frame->y, move_knob->x, move_knob->y);
  }
  return s;
}

double firing(eng::World& w) {
  const o_assaultfire* pad = w.first<o_assaultfire>();
  return pad ? pad->firing : 0;
}

double main_weapon_frame(eng::World& w) {
  const object_weap_switch* sw = w.first<object_weap_switch>();
  return sw ? sw->image_index : -1;
}

void arm_fire_timer(object_sol_idle& s) {
  if (s.alarm[0] == -1) s.alarm[0] = 1;
}

// A pose with where he faces, where he heads and how fast.
void take(object_sol_idle& s, Weapon w, Pose p, double facing, double heading, double speed) {
  show_pose(s, w, p);
  s.image_angle = facing;
  s.set_direction(heading);
  s.set_speed(speed);
}

// The stick rows that also ask that neither the handgun nor the knife is in
// hand, or that the main weapon switch shows no main weapon.
bool stick_row_allowed(eng::World& w, const object_sol_idle& s, Weapon weapon, Pose pose) {
  const bool no_sidearm = s.handgunselect == 0 && s.knifeselect == 0;
  switch (weapon) {
    case Weapon::kMachineGun:
      return pose == Pose::kFire || pose == Pose::kWalkFire || no_sidearm;
    case Weapon::kShotgun:
      return pose != Pose::kStill || no_sidearm;
    case Weapon::kSniper:
      return true;
    case Weapon::kHandgun:
      return pose != Pose::kStill || (s.knifeselect == 0 && main_weapon_frame(w) == kNoMainWeapon);
    case Weapon::kKnife:
      return pose != Pose::kStill ||
             (s.handgunselect == 0 && main_weapon_frame(w) == kNoMainWeapon);
  }
  return false;
}

}  // namespace

int health_bar_frame(double life) {
  if (life > 100) return -1;
  for (int frame = 0; frame <= 8; ++frame) {
    if (life > 90 - 10 * frame) return frame;
  }
  return life > 5 ? 9 : 10;
}

void o_sol_idle_control::on_step() {
  eng::World& w = world();
  life_rules();
  driven_.clear();
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    if (s->selected != 1 || s->life <= 0) continue;
    const Control c = drive(*s);
    if (c == Control::kStick) walk_sound(*s);
  }
}

void o_sol_idle_control::life_rules() {
  eng::World& w = world();
  std::vector<object_sol_idle*> squad = w.all<object_sol_idle>();
  // Medic darts heal past the cap; it is restored here.
  for (object_sol_idle* s : squad) s->life = std::min(s->life, kLifeCap);

  // Marked solid while anything stands close: the obstacle that zombies and
  // the squad step around.
  for (object_sol_idle* s : squad) s->solid = w.anything_within(*s, kObstacleGap - 1e-9);

  if (w.exists<o_z01bite>()) {
    for (object_sol_idle* s : squad) {
      if (bitten(w, *s) &&
          std::find(kPainLives.begin(), kPainLives.end(), s->life) != kPainLives.end()) {
        w.audio().play(kPainSound);
      }
    }
  }

  for (object_sol_idle* s : squad) {
    if (s->life <= 0 || !bitten(w, *s)) continue;
    s->life -= kBiteLoss;
    if (s->selected == 1 && !w.exists<o_solHurtRed>()) {
      w.create<o_solHurtRed>(s->x, s->y);
      if (!w.audio().is_playing(kPainSound)) w.audio().play(kPainSound);
    }
  }

  // A soldier dies only while a zombie is there to have killed him.
  if (w.exists<o_z01_idle>()) {
    for (object_sol_idle* s : squad) {
      if (s->life > 0) continue;
      w.create<o_blspill01>(s->x, s->y);
      w.audio().play("snd_zangry01");
      w.change<o_sol_bitenup>(*s, true);
    }
  }

  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    s->depth = -16;
    if (s->speed() > 0 && s->alarm[3] == -1) s->alarm[3] = 1;
  }
}

o_sol_idle_control::Control o_sol_idle_control::drive(object_sol_idle& s) {
  eng::World& w = world();
  const bool target = hud::tap_target(w), fire_box = hud::fire_box(w);
  Control c = Control::kNone;
  if (!target && !fire_box) {
    c = Control::kStick;
    stick_control(s);
  } else if (target && !fire_box && firing(w) == 0) {
    c = Control::kTapToAim;
    tap_to_aim_control(s);
  } else if (fire_box && !target) {
    c = Control::kDragToFire;
    drag_to_fire_control(s);
  }
  driven_.push_back(s.id());
  return c;
}

// The facing takes the direction of the previous frame before the direction
// is updated, so in stick control the facing trails the joystick by a frame.
void o_sol_idle_control::stick_control(object_sol_idle& s) {
  eng::World& w = world();
  const std::optional<Weapon> weapon = usable_weapon(s);
  if (!weapon) return;
  const bool fire = firing(w) == 1;
  if (fire) arm_fire_timer(s);
  const Sticks sticks = read_sticks(w);
  const double heading = s.direction();
  const double walk = globals(w).ply_move_speed;
  const auto row = [&](Pose p, double new_heading, double speed, bool turn) {
    if (!stick_row_allowed(w, s, *weapon, p)) return;
    take(s, *weapon, p, turn ? heading : s.image_angle, new_heading, speed);
  };
  switch (sticks.state) {
    case Sticks::State::kFree:
      fire ? row(Pose::kFire, heading, 0, true) : row(Pose::kStill, heading, 0, false);
      break;
    case Sticks::State::kAim:
      row(fire ? Pose::kFire : Pose::kReady, sticks.aim, 0, true);
      break;
    case Sticks::State::kMove:
      fire ? row(Pose::kWalkFire, sticks.move, kWalkingFireSpeed, true)
           : row(Pose::kWalk, sticks.move, walk, true);
      break;
    case Sticks::State::kBetween:
      break;
  }
}

// Faces and fires at the target, measured from where the ring stood after
// the last frame. With the inventory open a tap only turns him.
void o_sol_idle_control::tap_to_aim_control(object_sol_idle& s) {
  eng::World& w = world();
  const object_selectring* ring = w.first<object_selectring>();
  const object_pointtarget* target = w.first<object_pointtarget>();
  if (!ring || !target) return;
  const double t = eng::point_direction(ring->x, ring->y, target->x, target->y);
  const bool inv_open = hud::inv_frame(w) == 1;
  const Sticks sticks = read_sticks(w);
  if (inv_open) {
    const std::optional<Weapon> held = weapon_in_hand(s);
    if (held && sticks.state == Sticks::State::kFree) take(s, *held, Pose::kReady, t, t, 0);
    return;
  }
  const std::optional<Weapon> weapon = usable_weapon(s);
  if (!weapon) return;
  arm_fire_timer(s);
  if (sticks.state == Sticks::State::kFree) {
    take(s, *weapon, Pose::kFire, t, t, 0);
  } else if (sticks.state == Sticks::State::kMove) {
    take(s, *weapon, Pose::kWalkFire, t, sticks.move, kWalkingFireSpeed);
  }
}

// Faces and fires from the fire pad towards the drag; the move joystick
// walks him meanwhile.
void o_sol_idle_control::drag_to_fire_control(object_sol_idle& s) {
  eng::World& w = world();
  const o_assaultfire* pad = w.first<o_assaultfire>();
  const o_rf_box* box = w.first<o_rf_box>();
  if (!pad || !box || hud::inv_frame(w) == 1) return;
  const std::optional<Weapon> weapon = usable_weapon(s);
  if (!weapon) return;
  arm_fire_timer(s);
  const double d = eng::point_direction(pad->x, pad->y, box->x, box->y);
  const Sticks sticks = read_sticks(w);
  if (sticks.state == Sticks::State::kFree) {
    take(s, *weapon, Pose::kFire, d, d, 0);
  } else if (sticks.state == Sticks::State::kMove) {
    take(s, *weapon, Pose::kWalkFire, d, sticks.move, kWalkingFireSpeed);
  }
}

void o_sol_idle_control::walk_sound(const object_sol_idle& s) {
  eng::Audio& a = world().audio();
  if (s.speed() > 0 && !a.is_playing(kWalkSound)) {
    a.play(kWalkSound);
    a.set_pitch(kWalkSound, kWalkPitch);
  } else if (s.speed() == 0 && a.is_playing(kWalkSound)) {
    a.stop(kWalkSound);
  }
}

// A soldier walked by the controls stops at solid obstacles (walls, the
// closed gate, the door and placed items near him), sliding along them where
// one axis is free. One who already stood in an obstacle is let out.
void o_sol_idle_control::on_end_step() {
  eng::World& w = world();
  for (const eng::Id id : driven_) {
    object_sol_idle* s = w.get_as<object_sol_idle>(id);
    if (!s || (s->x == s->xprevious && s->y == s->yprevious)) continue;
    if (w.place_free(*s, s->x, s->y) || !w.place_free(*s, s->xprevious, s->yprevious)) continue;
    if (w.place_free(*s, s->x, s->yprevious)) {
      s->y = s->yprevious;
    } else if (w.place_free(*s, s->xprevious, s->y)) {
      s->x = s->xprevious;
    } else {
      s->move_to(s->xprevious, s->yprevious);
    }
  }
  driven_.clear();
}

void o_sol_idle_control::on_draw(eng::Draw& d) {
  eng::World& w = world();
  if (!w.exists<object_selectring>()) return;
  d.set_font("font_ammo");
  d.set_halign(eng::HAlign::kLeft);
  static const eng::SpriteId bar = eng::Sprites::require("s_healthbar");
  for (const object_sol_idle* s : w.all<object_sol_idle>()) {
    const int frame = health_bar_frame(s->life);
    if (frame >= 0) d.sprite(bar, frame, s->x, s->y + kHealthBarBelow);
  }
}

void register_soldier_control() {
  // Health bars over the soldiers (-16) and the zombies (-19).
  eng::Kinds::add<o_sol_idle_control>("o_sol_idle_control", {.depth = -22});
}

}  // namespace battle
