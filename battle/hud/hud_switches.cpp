/*
 * Keeps the HUD's quick switches at a fixed place on the view and draws them only while shown()
 * allows it. The base class does the moving and drawing; the kinds differ in their sprite, their
 * saved touch field and, for healing, the rule for being shown.
 */
#include "battle/hud/hud_switches.h"

#include "battle/hud/hud_state.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void HudSwitch::on_create() {
  image_index = 0;
  image_speed = 0;
}

// The switch follows the view even while hidden, so its position is current when it appears again.
void HudSwitch::on_step() { move_to(world().view().x + kSwitchViewX, world().view().y + view_y()); }

bool HudSwitch::shown() const {
  eng::World& w = world();
  return hud::inv_clicked(w) == 0 && hud::compcont_pressed(w) == 0;
}

// Healing goes by the two buttons' frames, not their open flags, and also hides behind the trade
// screen.
bool o_healswitch::shown() const {
  eng::World& w = world();
  return !hud::trade_screen(w) && hud::inv_frame(w) == 0 && hud::compcont_frame(w) == 0;
}

void HudSwitch::on_draw_gui(eng::Draw& d) {
  if (!shown()) return;
  // The scale is divided by 1.5 for drawing only: an image_xscale of 1.5 draws the sprite at its
  // own width.
  d.sprite_ext(sprite_index(), image_index, kSwitchViewX, view_y(), image_xscale / 1.5,
               image_yscale / 1.5, 0, image_blend, image_alpha);
}

void object_knife_switch::fields(eng::FieldVisitor& v) {
  HudSwitch::fields(v);
  v("kniftouch", kniftouch);
}

void object_hgun_switch::fields(eng::FieldVisitor& v) {
  HudSwitch::fields(v);
  v("hgtouch", hgtouch);
}

void object_weap_switch::fields(eng::FieldVisitor& v) {
  HudSwitch::fields(v);
  v("mtouch", mtouch);
}

void register_hud_switches() {
  using eng::Kinds;
  Kinds::add<o_healswitch>("o_healswitch", {.sprite = "s_healswitch", .depth = -100});
  Kinds::add<object_knife_switch>("object_knife_switch",
                                  {.sprite = "sprite_knife_switch", .depth = -100});
  Kinds::add<object_hgun_switch>("object_hgun_switch",
                                 {.sprite = "sprite_hgun_switch", .depth = -100});
  Kinds::add<object_weap_switch>("object_weap_switch",
                                 {.sprite = "sprite_weap_switch", .depth = -100});
}

}  // namespace battle
