// The remote C4, blown from the C4 button one charge a tap, the last placed
// first; and the domino C4, whose button starts a chain that runs from the
// last placed to the first, 10 frames a link. Only placed charges count:
// a ghost standing blocked while the player taps is no charge yet, so it
// neither swallows a tap nor leaves the charge later placed from it
// without a button.

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "items/common/blocking.h"
#include "items/explosives/chain.h"
#include "items/explosives/explosives.h"
#include "items/explosives/standard_explosion.h"

namespace items {
namespace {

constexpr int kFuseAlarm = 0;
constexpr int kDominoDelay = 10;
constexpr double kDominoTurn = 3;

template <class Charge>
int placed_count(const eng::World& w) {
  int n = 0;
  for (Charge* c : w.all<Charge>()) n += c->armed() ? 1 : 0;
  return n;
}

void remove_all(eng::World& w, const char* kind) {
  for (eng::Instance* in : battle::all_named(w, kind)) in->destroy();
}

}  // namespace

void object_it_C4::on_create() {
  PlacedItem::on_create();
  eng::World& w = world();
  if (!w.exists<o_C4_Button>()) {
    w.create<o_C4_Button>(w.view().x + o_C4_Button::kViewX, w.view().y + o_C4_Button::kViewY);
  }
}

void object_it_C4::install_effect(eng::Instance& self) {
  C4_number = placed_count<object_it_C4>(world());
  PlacedItem::install_effect(self);
}

void object_it_C4::ghost_dropped(eng::Instance& self) {
  eng::World& w = self.world();
  if (w.count<object_it_C4>() == 1) remove_all(w, "o_C4_Button");
}

void object_it_C4::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kFuseAlarm) standard_explosion(*this);
}

void o_C4_Button::on_step() { move_to(world().view().x + kViewX, world().view().y + kViewY); }

void o_C4_Button::on_draw_gui(eng::Draw& d) { d.sprite(sprite_index(), 0, kViewX, kViewY); }

void o_C4_Button::on_press() {
  eng::World& w = world();
  if (screen_refuses(w) || battle::exists_named(w, "object_placebtn")) return;
  const int n = placed_count<object_it_C4>(w);
  if (n == 0) return;
  for (object_it_C4* c : w.all<object_it_C4>()) {
    if (c->C4_number == n && c->armed()) c->alarm[kFuseAlarm].arm_if_idle(1);
  }
  // The button goes with the last charge, unless a ghost is still waiting
  // to be placed: that charge will want it.
  if (n == 1 && w.count<object_it_C4>() == 1) destroy();
}

void object_it_DominoC4::install_effect(eng::Instance& self) {
  eng::World& w = world();
  Number = placed_count<object_it_DominoC4>(w);
  if (Number == 1 && !w.exists<o_Domino_C4_Button>()) w.create<o_Domino_C4_Button>(x, y);
  PlacedItem::install_effect(self);
}

void object_it_DominoC4::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer != kFuseAlarm) return;
  eng::World& w = world();
  clear_options_if_marked(*this);
  if (Number != 1) {
    // It still counts itself: the next link is the one numbered just below.
    const double next = placed_count<object_it_DominoC4>(w) - 1;
    for (object_it_DominoC4* d : w.all<object_it_DominoC4>()) {
      if (d->Number == next && d->armed()) d->alarm[kFuseAlarm].arm_if_idle(kDominoDelay);
    }
  } else {
    remove_all(w, "o_Domino_C4_Button");
  }
  standard_explosion(*this);
}

void o_Domino_C4_Button::fields(eng::FieldVisitor& v) { v("Trigger_Started", Trigger_Started); }

void o_Domino_C4_Button::on_step() { image_angle += kDominoTurn; }

void o_Domino_C4_Button::on_press() {
  eng::World& w = world();
  // Lying under a control or a screen, the tap is the control's.
  if (overlaps_any_named(*this, {"object_inv_frame",
                                 "o_take",
                                 "o_reload",
                                 "o_repair",
                                 "o_destroy",
                                 "o_recruit",
                                 "o_open",
                                 "o_cancelitem",
                                 "object_placebtn",
                                 "object_inv_scrollright",
                                 "object_inv_scrollleft",
                                 "object_inv_scrollup",
                                 "object_inv_scrolldown",
                                 "o_plcenter",
                                 "object_tradeframe",
                                 "object_inv",
                                 "o_store",
                                 "o_joyrotate_frame",
                                 "o_joymove_frame",
                                 "o_fireswitch",
                                 "o_assaultfire",
                                 "o_changesol",
                                 "object_compcontrol",
                                 "object_comp_ord_frame",
                                 "o_C4_Button",
                                 "object_pointtarget",
                                 "o_gui_lock",
                                 "o_healswitch",
                                 "object_knife_switch",
                                 "object_hgun_switch",
                                 "object_weap_switch",
                                 "object_gateask",
                                 "object_maingateswitch",
                                 "o_dayframe",
                                 "o_dayendcont",
                                 "o_TimerC4Base",
                                 "o_SlotBkg"})) {
    return;
  }
  if (!w.exists<object_it_DominoC4>()) return;
  Trigger_Started = 1;
  const int n = placed_count<object_it_DominoC4>(w);
  for (object_it_DominoC4* d : w.all<object_it_DominoC4>()) {
    if (d->Number == n && d->armed()) d->alarm[kFuseAlarm].arm_if_idle(1);
  }
  clear_options(w);
  // Pressed where PLACE's own obstacles lie, it takes PLACE and CANCEL down.
  if (battle::exists_named(w, "o_cancelitem") &&
      overlaps_blocking_set(*this, BlockingSet::kCommon)) {
    remove_all(w, "o_cancelitem");
    remove_all(w, "object_placebtn");
    remove_all(w, "o_plcenter");
  }
}

}  // namespace items
