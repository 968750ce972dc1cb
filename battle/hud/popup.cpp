/*
 * Shows a numbered message on a strip that times itself out. Creation starts an alarm, the alarm
 * sets start, and from then on each step lowers the opacity until the popup destroys itself.
 * raise_popup and replace_popup build the popup in the same way and differ in which message wins
 * when one is already up.
 */
#include "battle/hud/popup.h"

#include <cmath>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

struct Message {
  int number;
  std::string_view text;
};

// The numbers are fixed: other code raises them by number.
constexpr Message kMessages[] = {
    {0, "AVAILABLE IN UPCOMING UPDATE"},
    {1, "TO RECRUIT: BUY RECRUIT TICKET"},
    {2, "TO RECRUIT: OPEN INV BUTTON"},
    {3, "TO RECRUIT: PRESS RECRUIT BUTTON"},
    {5, "DAMAGED / CANNOT BE TAKEN"},
    {6, "DAMAGED / UNREPAIRABLE"},
    {7, "DAMAGED / RECEIVED NOTHING"},
    {8, "ITEM HAS BEEN TAKEN"},
    {9, "REPAIRED"},
    {10, "RECRUITS CHANGED WEAPONS"},
    {12, "DESTROYED / RECEIVED HALF THE ITEM PRICE"},
    {20, "YOU NEED MORE WRENCH TO REPAIR THIS ITEM"},
    {21, "100 CASH TAKEN"},
    {22, "THIS ITEM IS NOT REFUNDABLE"},
    {23, "THIS ITEM IS UNREPAIRABLE"},
    {25, "START THE DAY AND PRESS THE BACKSPACE BUTTON"},
    {26, "CLOSE PREVIOUS TASK & TRY AGAIN"},
    {27, "ONLY 10 SOLDIERS ALLOWED"},
};

// Subtracting 0.05 twenty times from 1 misses 0 by a crumb of rounding, so
// "reached 0" means "within half a step of 0".
constexpr double kFadedOut = o_popup::kFadePerFrame / 2;

// The offsets are fields of the popup, so they can be added only after creation: a view at (100,
// 50) puts it at (492, 480). The number is also set afterwards, so on_create cannot rely on it.
o_popup* create_popup(eng::World& world, int message) {
  o_popup* p = world.create<o_popup>(world.view().x, world.view().y);
  p->x += p->xpos;
  p->y += p->ypos;
  p->popmessage = message;
  return p;
}

}  // namespace

// The numbering has gaps: 4, for one, finds no entry and gives an empty text.
std::string_view popup_text(int message) {
  for (const Message& m : kMessages) {
    if (m.number == message) return m.text;
  }
  return {};
}

void o_popup::on_create() { alarm[0] = kShownFrames; }

void o_popup::on_alarm(int timer) {
  if (timer == 0) start = 1;
}

void o_popup::on_step() {
  x = world().view().x + xpos;
  y = world().view().y + ypos;
  if (start == 1) image_alpha -= kFadePerFrame;
  // After 19 fading steps the opacity is about 0.05, still above the limit of 0.025; the twentieth
  // brings it to about 0 and ends the popup.
  if (image_alpha <= kFadedOut) destroy();
}

void o_popup::on_draw_gui(eng::Draw& d) {
  // Screen layer: in front of the level and its HUD whatever their depths.
  d.sprite_ext(sprite_index(), 0, xpos, ypos, image_xscale, image_yscale, image_angle, image_blend,
               image_alpha);
  // The number is held as a double, so it is rounded rather than cut off: 2.9999 still finds
  // message 3.
  const std::string_view text = popup_text(static_cast<int>(std::lround(popmessage)));
  // An unknown number leaves the strip on screen without words.
  if (text.empty()) return;
  d.set_font("font_ammo");
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
  d.set_colour(eng::c_white);
  d.set_alpha(image_alpha);
  d.text(xtext, ytext, text);
  // The opacity set for the text would otherwise carry over to whatever is drawn next.
  d.set_alpha(1);
}

void o_popup::fields(eng::FieldVisitor& v) {
  Instance::fields(v);
  v("popmessage", popmessage);
  v("start", start);
  v("xpos", xpos);
  v("ypos", ypos);
  v("xtext", xtext);
  v("ytext", ytext);
}

// Callers that use the result must allow for null, which means the message was dropped.
o_popup* raise_popup(eng::World& world, int message) {
  if (world.exists<o_popup>()) return nullptr;
  return create_popup(world, message);
}

// Unlike raise_popup, this creates a popup in every case; the old ones are removed first so that
// two messages do not run side by side.
o_popup* replace_popup(eng::World& world, int message) {
  remove_popups(world);
  return create_popup(world, message);
}

void remove_popups(eng::World& world) {
  world.each<o_popup>([](o_popup& p) { p.destroy(); });
}

void register_popup() {
  register_popup_art();
  // In front of every other instance, like the HUD it sits on.
  eng::Kinds::add<o_popup>("o_popup", {.sprite = "s_popup", .depth = -1000});
}

}  // namespace battle
