/*
 * Guards the start of the fight with a switch and a yes or no question. The switch's frame is the
 * shared state: 0 while the day card is up, 1 ready and 2 while the question is open. No, or
 * anything that puts the frame back to 1, closes the question. Yes starts a short countdown, after
 * which the question, switch, gates and store buttons are all removed. The switch's absence then
 * tells the day system that the fight is on, while the gate leaves watch newday to know when to
 * close.
 */
#include "battle/day/gate_switch.h"

#include "battle/day/day_cards.h"
#include "battle/day/green_glows.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/popup.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr eng::Colour kDimText = eng::make_colour_rgb(150, 170, 150);

// Leaves the switch alone, so callers decide whether it goes back to ready or is destroyed.
void close_gate_question(eng::World& w) {
  w.each<o_gateyes>([](o_gateyes& b) { b.destroy(); });
  w.each<o_gateno>([](o_gateno& b) { b.destroy(); });
  w.each<object_gateask>([](object_gateask& q) { q.destroy(); });
}

// The HUD panels that the question closes.
void close_hud_panels(eng::World& w) {
  // Clears the chosen item and both the pressed and open flags of the inventory and command
  // buttons, so no panel stays up behind the question.
  globals(w).itemselected = 0;
  w.each<InvButton>([](InvButton& inv) {
    inv.pboxpress = 0;
    inv.inv_clicked = 0;
  });
  w.each<object_compcontrol>([](object_compcontrol& command) {
    command.pboxpress = 0;
    command.compcont_pressed = 0;
  });
}

// A button of the question, drawn where it stands (so what shows is what
// takes the tap) with its word over it.
void draw_button(const eng::Instance& b, eng::Draw& d, std::string_view word) {
  const eng::View& v = b.world().view();
  // The button stands in world coordinates but GUI drawing counts from the view's corner. With the
  // view at x = 1000, a button at 1100 is drawn at 100.
  const double bx = b.x - v.x, by = b.y - v.y;
  d.sprite(b.sprite_index(), b.image_index, bx, by);
  d.set_font("font_Acme");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text(bx, by, word);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

// Once the day's last zombie is down the leaves swing back to their rest.
void close_gate_leaf(eng::Instance& leaf) {
  // newday stays 1 until the last kill, so the leaves are left alone during the day. Afterwards
  // angle and direction are set to rest on every step.
  if (globals(leaf.world()).newday != 0) return;
  leaf.image_angle = 0;
  leaf.set_direction(0);
}

}  // namespace

// --- the switch ---

void object_maingateswitch::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_maingateswitch::on_step() {
  eng::World& w = world();
  visible = !hud::trade_screen(w);
  move_to(w.view().x + kGateSwitchViewX, w.view().y + kGateSwitchViewY);
  if (!w.exists<o_dayframe>() && image_index == 0) {
    image_index = 1;
    w.audio().play("snd_fusion1");
    // Creates a glow only if none is there, so two do not overlap.
    if (!w.exists<o_greenlight01>()) {
      w.create<o_greenlight01>(w.view().x + kViewCentreX, w.view().y + kViewCentreY);
    }
  }
  // Something else (the back key) set the switch back to ready.
  if (image_index == 1 && w.exists<object_gateask>()) close_gate_question(w);
}

void object_maingateswitch::on_release() {
  eng::World& w = world();
  // Only frame 1 accepts a tap, so a second tap cannot open the question twice. Slot, trade and
  // tutorial screens also block it.
  if (image_index != 1 || hud::slot_screen(w) || hud::trade_screen(w) || hud::tutorial_close(w)) {
    return;
  }
  close_hud_panels(w);
  // The frame must leave 1 before the next step, because on_step closes any question it finds
  // while the switch is ready.
  image_index = 2;
  const eng::View& v = w.view();
  w.create<object_gateask>(v.x + kViewCentreX, v.y + kViewCentreY);
  w.create<o_gateyes>(v.x + kGateYesViewX, v.y + kGateYesViewY);
  w.create<o_gateno>(v.x + kGateNoViewX, v.y + kGateNoViewY);
  w.audio().play("snd_bpress01");
}

void object_maingateswitch::on_draw_gui(eng::Draw& d) {
  if (world().exists<o_dayframe>()) return;
  d.sprite(sprite_index(), image_index, kGateSwitchViewX, kGateSwitchViewY);
  d.set_font("font_ammo");
  d.set_colour(image_index == 1 ? eng::c_lime : kDimText);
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

// --- the question ---

void object_gateask::on_create() {
  image_index = 0;
  image_speed = 0;
  remove_popups(world());
}

void object_gateask::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewCentreX, w.view().y + kViewCentreY);
  // The inventory stays shut while the question is open.
  w.each<InvButton>([](InvButton& inv) {
    // Checked on every step, so an inventory opened after the question appeared is shut again too.
    if (inv.inv_clicked == 1) inv.inv_clicked = 0;
  });
}

void object_gateask::on_draw_gui(eng::Draw& d) {
  d.sprite(sprite_index(), 0, kViewCentreX, kViewCentreY);
  d.set_font("font_Acme");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text(kViewCentreX, kViewCentreY - 94, "OPEN THE GATES?");
  d.set_font("font_ammo");
  d.set_colour(kDimText);
  d.text(kViewCentreX, kViewCentreY - 30, "The fight begins and the store closes.");
  d.text(kViewCentreX, kViewCentreY - 6, "The colony can fall.");
  d.set_halign(eng::HAlign::kLeft);
}

void o_gateyes::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_gateyes::on_release() {
  eng::World& w = world();
  if (!w.exists<object_maingateswitch>()) return;
  w.audio().play("snd_fusion1");
  w.audio().play("snd_colgateopen");
  w.audio().play("snd_coldooropen");
  // The gates do not open here but when this timer runs out. If the question is closed before
  // then, the button is destroyed along with its pending timer.
  alarm[0] = kOpenFrames;
  // The controller's timer is armed only when idle, so a countdown already running keeps its time.
  if (o_zcontroller* zc = w.first<o_zcontroller>(); zc && zc->alarm[0] == -1) {
    zc->alarm[0] = kAmbientDelay;
  }
}

void o_gateyes::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  // This destroys the button whose timer is running. The world reference was taken beforehand, and
  // the lines below use only that.
  close_gate_question(w);
  // With the switch gone, the day system's defeat check can take effect; until now its presence
  // held it back.
  w.each<object_maingateswitch>([](object_maingateswitch& s) { s.destroy(); });
  w.each<o_maingate>([](o_maingate& g) { g.destroy(); });
  w.each<o_maingate_2>([](o_maingate_2& g) { g.destroy(); });
  w.each<o_maingate_3>([](o_maingate_3& g) { g.destroy(); });
  w.each<o_maingate_4>([](o_maingate_4& g) { g.destroy(); });
  w.each<StoreButton>([](StoreButton& s) { s.destroy(); });
}

void o_gateyes::on_draw_gui(eng::Draw& d) { draw_button(*this, d, "YES"); }

void o_gateno::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_gateno::on_release() {
  eng::World& w = world();
  w.audio().play("snd_bpress01");
  close_gate_question(w);
  // Back to ready, so the question can be asked again.
  w.each<object_maingateswitch>([](object_maingateswitch& s) { s.image_index = 1; });
}

void o_gateno::on_draw_gui(eng::Draw& d) { draw_button(*this, d, "NO"); }

// --- the gate leaves ---

void object_maingateA::on_step() { close_gate_leaf(*this); }
void object_maingateB::on_step() { close_gate_leaf(*this); }

void register_gate_switch() {
  eng::Kinds::add<object_maingateswitch>("object_maingateswitch",
                                         {.sprite = "sprite_maingateswitch", .depth = -950});
  // The depths go down from switch to question to buttons, -950, -960 and -961, to keep the
  // buttons on top of the question and the question over the switch.
  eng::Kinds::add<object_gateask>("object_gateask",
                                  {.sprite = "s_gateask", .depth = -960, .takes_presses = true});
  eng::Kinds::add<o_gateyes>("o_gateyes", {.sprite = "s_gatebutton_yes", .depth = -961});
  eng::Kinds::add<o_gateno>("o_gateno", {.sprite = "s_gatebutton_no", .depth = -961});
}

}  // namespace battle
