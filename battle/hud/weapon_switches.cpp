// The switch column at work: the heal switch heals the selected soldier from
// a health pack, the knife and handgun switches put a sidearm in his hand,
// and the weapon switch cycles his main weapon. Each acts on a press of the
// first finger on it; the three weapon switches also on a second finger that
// slides onto them while the first holds a joystick, once per touch. The
// heal switch also draws the status panel and the rounds left.

#include "battle/hud/weapon_switches.h"

#include <string>

#include "battle/day/day_system.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/hud_switches.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/soldier_death.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

constexpr double kFullLife = 100;
constexpr double kNoMainWeapon = 3;

bool pressed_on(eng::World& w, const eng::Instance& sw) {
  return w.overlapping<object_pressbox>(sw) != nullptr;
}

bool joystick_held(eng::World& w) { return hud::joyrottouch(w) == 1 || hud::joymovetouch(w) == 1; }

bool aiming_by_touch(eng::World& w) { return hud::tap_target(w) || hud::fire_box(w); }

bool buttons_resting(eng::World& w) {
  return hud::inv_frame(w) == 0 && hud::compcont_frame(w) == 0;
}

// Why the knife's and handgun's joystick path does nothing this frame.
bool sidearm_path_refused(eng::World& w) {
  return !joystick_held(w) || aiming_by_touch(w) || hud::compcont_pressed(w) == 1 ||
         hud::trade_screen(w) || hud::slot_screen(w) || !buttons_resting(w);
}

// Why a press on the knife or handgun switch does nothing.
bool sidearm_press_refused(eng::World& w, const eng::Instance& sw) {
  if (hud::inv_clicked(w) == 1 || hud::compcont_pressed(w) == 1 || hud::trade_screen(w) ||
      hud::slot_screen(w) || hud::gate_question(w) || hud::inv_frame(w) == 1 ||
      hud::compcont_frame(w) == 1) {
    return true;
  }
  for (const char* button : {"o_movefront", "o_moveback"}) {
    const eng::KindId k = eng::Kinds::find(button);
    if (k != eng::kNoKind && w.overlapping_at(k, sw, sw.x, sw.y)) return true;
  }
  return false;
}

void set_frame(eng::Instance* sw, double frame) {
  if (sw) sw->image_index = frame;
}

const object_sol_idle* selected_at_ring(eng::World& w) {
  const object_selectring* ring = w.first<object_selectring>();
  if (!ring) return nullptr;
  const object_sol_idle* s = w.at_point<object_sol_idle>(ring->x, ring->y);
  return s && s->selected == 1 ? s : nullptr;
}

// HUD text: green over a dark edge, so it reads over sky-bright ground.
void outlined_text(eng::Draw& d, double x, double y, const std::string& text) {
  d.set_colour(eng::make_colour_rgb(6, 20, 8));
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}) {
    d.text(x + dx, y + dy, text);
  }
  d.set_colour(eng::make_colour_rgb(90, 255, 90));
  d.text(x, y, text);
}

std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

}  // namespace

void give_selected(eng::World& w, Given given) {
  w.each<object_sol_idle>([given](object_sol_idle& s) {
    if (s.selected != 1) return;
    s.machgunselect = given == Given::kMachineGun ? 1 : 0;
    s.shotgunselect = given == Given::kShotgun ? 1 : 0;
    s.sniperselect = given == Given::kSniper ? 1 : 0;
    const bool main = s.machgunselect == 1 || s.shotgunselect == 1 || s.sniperselect == 1;
    s.noweapselected = main ? 0 : 1;
    if (given == Given::kHandgun || given == Given::kKnife || main) {
      s.handgunselect = given == Given::kHandgun ? 1 : 0;
      s.knifeselect = given == Given::kKnife ? 1 : 0;
    }
  });
}

Given main_weapon_of_frame(double frame) {
  if (frame == 0) return Given::kMachineGun;
  if (frame == 1) return Given::kShotgun;
  if (frame == 2) return Given::kSniper;
  return Given::kNone;
}

// --- heal ---

void o_healswitch::on_press() {
  eng::World& w = world();
  if (image_index != 0 || !w.exists<object_sol_idle>() || hud::trade_screen(w) ||
      !buttons_resting(w) || hud::gate_question(w) || aiming_by_touch(w) || hud::slot_screen(w)) {
    return;
  }
  w.each<object_sol_idle>([&w](object_sol_idle& s) {
    if (s.selected != 1 || s.life <= 0 || s.life >= kFullLife || s.healthitem < 1) return;
    s.life = kFullLife;
    s.healthitem -= 1;
    w.create<o_healupblue>(s.x, s.y);
  });
  image_index = 1;
}

void o_healswitch::on_release() { image_index = 0; }

void o_healswitch::on_step() {
  HudSwitch::on_step();
  if (!pressed_on(world(), *this)) image_index = 0;
}

void o_healswitch::on_draw_gui(eng::Draw& d) {
  HudSwitch::on_draw_gui(d);
  eng::World& w = world();
  const object_sol_idle* s = selected_at_ring(w);
  if (!s) return;
  static const eng::SpriteId panel = eng::Sprites::require("s_PlyStatBkg");
  d.set_alpha(1);
  d.sprite(panel, 0, 35, 25);
  d.set_font("font_ammo");
  d.set_halign(eng::HAlign::kLeft);
  const o_daysystem* days = w.first<o_daysystem>();
  outlined_text(d, 35, 4, whole(s->cash));
  outlined_text(d, 35, 18, whole(days ? days->fullz : 0));
  outlined_text(d, 35, 31, whole(days ? days->day : 0));

  if (hud::inv_clicked(w) != 0 || hud::compcont_pressed(w) != 0) return;
  // Centred on their heights, each count sits in the gap above its switch.
  d.set_halign(eng::HAlign::kRight);
  d.set_valign(eng::VAlign::kMiddle);
  const object_weap_switch* main = w.first<object_weap_switch>();
  const double frame = main ? main->image_index : kNoMainWeapon;
  if (frame == 0) outlined_text(d, 770, 220, whole(s->machineammo));
  if (frame == 1) outlined_text(d, 770, 220, whole(s->shotgunammo));
  if (frame == 2) outlined_text(d, 770, 220, whole(s->sniperammo));
  outlined_text(d, 770, 150, whole(s->handgunammo));
  outlined_text(d, 770, 12, whole(s->healthitem));
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
  d.set_colour(eng::c_white);
}

// --- knife and handgun ---

void object_knife_switch::on_press() {
  eng::World& w = world();
  if (image_index != 0 || sidearm_press_refused(w, *this)) return;
  w.audio().play(sound::kKnife);
  image_index = 1;
  give_selected(w, Given::kKnife);
  set_frame(w.first<object_hgun_switch>(), 0);
}

void object_hgun_switch::on_press() {
  eng::World& w = world();
  if (sidearm_press_refused(w, *this)) return;
  w.audio().play(sound::kSwitch);
  image_index = 1;
  give_selected(w, Given::kHandgun);
  set_frame(w.first<object_knife_switch>(), 0);
}

namespace {

// The joystick path of a sidearm switch, and its going back to frame 0 while
// a main weapon or the other sidearm is shown.
template <class Other>
void sidearm_step(eng::Instance& sw, double& touch, Given given) {
  eng::World& w = sw.world();
  if (!aiming_by_touch(w)) {
    const bool pressed = pressed_on(w, sw);
    if (pressed && !sidearm_path_refused(w) && touch == 0) {
      sw.image_index = 1;
      touch = 1;
      set_frame(w.first<object_weap_switch>(), kNoMainWeapon);
      give_selected(w, given);
    }
    if (!pressed && joystick_held(w)) touch = 0;
  }
  const object_weap_switch* main = w.first<object_weap_switch>();
  const Other* other = w.first<Other>();
  if ((main && main->image_index < kNoMainWeapon) || (other && other->image_index == 1)) {
    sw.image_index = 0;
  }
}

}  // namespace

void object_knife_switch::on_step() {
  HudSwitch::on_step();
  sidearm_step<object_hgun_switch>(*this, kniftouch, Given::kKnife);
}

void object_hgun_switch::on_step() {
  HudSwitch::on_step();
  sidearm_step<object_knife_switch>(*this, hgtouch, Given::kHandgun);
}

// --- the main weapon ---

void object_weap_switch::on_press() {
  eng::World& w = world();
  if (hud::inv_clicked(w) == 1 || hud::compcont_pressed(w) == 1 || hud::gate_question(w) ||
      hud::trade_screen(w) || hud::slot_screen(w) || !buttons_resting(w)) {
    return;
  }
  w.audio().play(sound::kSwitch);
  image_index += 1;
  if (image_index > 2) image_index = 0;
  give_selected(w, main_weapon_of_frame(image_index));
  press_counted_ = true;
}

// Through the joystick path a touch advances the weapon by one; from the
// sniper rifle it shows no main weapon for a frame on the way round.
void object_weap_switch::on_step() {
  HudSwitch::on_step();
  eng::World& w = world();
  if (!w.input().finger(0).down && !pressed_on(w, *this)) press_counted_ = false;
  if (!aiming_by_touch(w) && !hud::gate_question(w) && !press_counted_) {
    const bool pressed = pressed_on(w, *this);
    const bool panels_closed = hud::inv_clicked(w) == 0 && hud::compcont_pressed(w) == 0;
    const bool screens_closed = !hud::trade_screen(w) && !hud::slot_screen(w);
    if (pressed && panels_closed && image_index > 2 && screens_closed && buttons_resting(w)) {
      image_index = 0;
    }
    if (pressed && !sidearm_path_refused(w) && hud::inv_clicked(w) == 0 && mtouch == 0) {
      image_index += 1;
      mtouch = 1;
    }
    if (!pressed && joystick_held(w) && hud::compcont_pressed(w) == 0 && screens_closed &&
        buttons_resting(w)) {
      mtouch = 0;
    }
  }
  if (mtouch == 1) give_selected(w, main_weapon_of_frame(image_index));
}

}  // namespace battle
