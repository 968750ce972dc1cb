/*
 * Runs the gate switch as a small state machine on its picture index. Each step hides it while a
 * trade frame exists, moves it along with the view and, once the day card is gone, makes it ready.
 */
#include "battle/gate_switch.h"

#include "battle/day_cards.h"
#include "battle/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void object_maingateswitch::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_maingateswitch::on_step() {
  eng::World& w = world();
  visible = !exists_named(w, "object_tradeframe");
  move_to(w.view().x + kGateSwitchViewX, w.view().y + kGateSwitchViewY);
  // Testing for frame 0 makes the change and its sound happen once, and keeps a switch at frame 2
  // from being set back to 1.
  if (!w.exists<o_dayframe>() && image_index == 0) {
    image_index = 1;
    w.audio().play("snd_fusion1");
  }
}

void object_maingateswitch::on_draw_gui(eng::Draw& d) {
  if (world().exists<o_dayframe>()) return;
  d.sprite(sprite_index(), image_index, kGateSwitchViewX, kGateSwitchViewY);
  d.set_font("font_ammo");
  // Only the ready state is lime; frame 2 gets the dull green.
  d.set_colour(image_index == 1 ? eng::c_lime : eng::make_colour_rgb(150, 170, 150));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(kGateSwitchViewX + 18, kGateSwitchViewY, "OPEN GATES");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void object_maingateswitch::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("stop", stop);
}

void register_gate_switch() {
  eng::Kinds::add<object_maingateswitch>("object_maingateswitch",
                                         {.sprite = "sprite_maingateswitch", .depth = -950});
}

}  // namespace battle
