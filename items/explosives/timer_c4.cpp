// The timer C4 and its panel: minus and plus set the count on the charge
// under the touch marker, start sets it running, one every 40 frames.

#include <string>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/sprites.h"
#include "items/explosives/chain.h"
#include "items/explosives/explosives.h"
#include "items/explosives/standard_explosion.h"
#include "items/explosives/timer_panel.h"

namespace items {
namespace {

constexpr int kFuseAlarm = 0, kCountAlarm = 1;
constexpr int kCountPeriod = 40;
constexpr double kCountAbove = 50, kCountScale = 2;

// The timer C4 under the touch marker, if the marker stands on one.
object_it_TimerC4* charge_at_marker(eng::World& w) {
  const eng::Instance* marker = battle::first_named(w, "o_touchitem");
  // Null stands for both no marker and no timer C4 under it, so callers need a single test.
  return marker ? w.at_point<object_it_TimerC4>(marker->x, marker->y) : nullptr;
}

// Where a panel part stands on the view, kept there every frame.
void keep_on_view(eng::Instance& in, double vx, double vy) {
  // The view's corner is added to turn a place on the view into a room position: with the view at
  // x 200, a part at 300 stands at 500.
  in.move_to(in.world().view().x + vx, in.world().view().y + vy);
}

}  // namespace

void object_it_TimerC4::start() {
  TimerStarted = 1;
  world().audio().play("snd_metalsnds");
  // The first count falls after one frame, not 40, and starting again leaves a running count
  // alone. From 3, it drops to 2 at frame 1 and to 1 at frame 41, then frame 81 sets the fuse for
  // the frame after.
  alarm[kCountAlarm].arm_if_idle(1);
}

void object_it_TimerC4::on_alarm(int timer) {
  PlacedItem::on_alarm(timer);
  if (timer == kCountAlarm) {
    // Stops at 1, so a running count never shows 0 before the blast.
    if (TimerAmount > 1) {
      TimerAmount -= 1;
      alarm[kCountAlarm] = kCountPeriod;
    } else {
      alarm[kFuseAlarm] = 1;
    }
  } else if (timer == kFuseAlarm) {
    standard_explosion(*this);
  }
}

void object_it_TimerC4::on_draw(eng::Draw& d) {
  PlacedItem::on_draw(d);
  if (TimerStarted != 1) return;
  d.set_colour(eng::c_lime);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  // The cast drops the fraction; to_string on a double would print 5 as 5.000000.
  d.text_transformed(x, y - kCountAbove, std::to_string(static_cast<long long>(TimerAmount)),
                     kCountScale, kCountScale, 0);
  // Colour and alignment stay set on the Draw after this call, so they go back to fixed values for
  // whatever is drawn next.
  d.set_colour(eng::c_white);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void o_TimerC4Base::on_create() {
  eng::World& w = world();
  keep_on_view(*this, kViewX, kViewY);
  w.create<o_Timer_LeftBtn>(x, y);
  w.create<o_Timer_RightBtn>(x, y);
  w.create<o_c4Timer_StartBtn>(x, y);
  // The buttons were created at the base's position; this puts them in their places without
  // waiting for the next step.
  on_step();
}

void o_TimerC4Base::on_step() {
  eng::World& w = world();
  keep_on_view(*this, kViewX, kViewY);
  w.each<o_Timer_LeftBtn>([](o_Timer_LeftBtn& b) { keep_on_view(b, kMinusX, kButtonsY); });
  w.each<o_Timer_RightBtn>([](o_Timer_RightBtn& b) { keep_on_view(b, kPlusX, kButtonsY); });
  w.each<o_c4Timer_StartBtn>([](o_c4Timer_StartBtn& b) { keep_on_view(b, kStartX, kButtonsY); });
}

void o_TimerC4Base::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  // The panel's parts keep existing while the marker is elsewhere; only their drawing stops.
  if (!charge_at_marker(w)) return;
  const auto sprite = [](const char* name) { return eng::Sprites::find(name); };
  // The base draws the buttons' sprites too, at plain view coordinates, without the view offset
  // their instances need.
  d.sprite(sprite("s_TimerC4Base"), 0, kViewX, kButtonsY);
  d.sprite(sprite("s_Timer_LeftBtn"), 0, kMinusX, kButtonsY);
  d.sprite(sprite("s_Timer_RightBtn"), 0, kPlusX, kButtonsY);
  d.sprite(sprite("s_TimerClock"), 0, kClockX, kClockY);
  d.sprite(sprite("s_c4Timer_StartBtn"), 0, kStartX, kButtonsY);
}

void TimerPanelButton::on_press() {
  eng::World& w = world();
  if (screen_refuses(w)) return;
  // The charge is looked up at each press, so a button acts on whichever one the marker stands on
  // now.
  if (object_it_TimerC4* c = charge_at_marker(w)) act(*c);
}

void o_Timer_LeftBtn::act(object_it_TimerC4& c) {
  // With the default step of 1, a press at 1 gives 0 with a sound, and further presses stay at 0
  // in silence.
  if (c.TimerAmount > 0) {
    c.TimerAmount -= c.add_Sub_Amount;
    world().audio().play("snd_placement");
  } else {
    c.TimerAmount = 0;
  }
}

void o_Timer_RightBtn::act(object_it_TimerC4& c) {
  if (c.TimerAmount >= c.timerLimit) return;
  c.TimerAmount += c.add_Sub_Amount;
  world().audio().play("snd_placement");
}

void o_c4Timer_StartBtn::act(object_it_TimerC4& c) {
  // A charge with no count set cannot be started, and the panel stays open.
  if (c.TimerAmount <= 0) return;
  c.start();
  eng::World& w = world();
  // This button is left out of the list because it removes itself last, once its work here is
  // done.
  for (const char* part : {"o_TimerC4Base", "o_Timer_LeftBtn", "o_Timer_RightBtn"}) {
    for (eng::Instance* in : battle::all_named(w, part)) in->destroy();
  }
  clear_options(w);
  destroy();
}

}  // namespace items
