/*
 * Keeps the option buttons pinned to the view, turns presses on them into state, and picks the set
 * of buttons an option string calls for. A button is a world instance moved after the view every
 * step, while its drawing uses the bare view offsets. The frame number doubles as the press state:
 * 1 is lit, and both the caption's look and the panel's step read it. OPEN and RECRUIT belong to
 * no set and remove themselves once the marker is gone.
 */
#include "inventory/options/option_buttons.h"

#include <cmath>
#include <string_view>

#include "battle/hud/art_hud.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/marker/touch_marker.h"
#include "inventory/options/recruit_option.h"

namespace inventory {
namespace {

// For captions of six letters or more: REPAIR, DESTROY and RECRUIT shrink, while CLOSE with its
// five stays at full size.
constexpr double kLongCaption = 0.68;
constexpr double kCaptionDrop = 6;  // below the plate's sign

// Turns a place on the view into a world position: with the view at (200, 100), TAKE at (575, 165)
// stands at (775, 265). It has to be repeated each step, or a scrolling view would leave the
// button behind its picture.
void keep_place(eng::Instance& self, double vx, double vy) {
  const eng::World& w = self.world();
  self.move_to(w.view().x + vx, w.view().y + vy);
}

void draw_button(eng::Draw& d, const eng::Instance& self, double vx, double vy, const char* text,
                 double drop = 0) {
  d.sprite(self.sprite_index(), self.image_index, vx, vy);
  // The long captions shrink to stay on their plates.
  const double scale = std::string_view(text).size() > 5 ? kLongCaption : 1;
  battle::art::hud_caption(d, vx, vy + drop, text, std::lround(self.image_index) == 1, scale);
}

bool lit(const eng::Instance& in) { return std::lround(in.image_index) == 1; }

}  // namespace

// --- TAKE, REPAIR, DESTROY ---

void OptionButton::on_create() {
  image_index = 0;
  // The two frames are states, not an animation; a running picture would light the button without
  // a press.
  image_speed = 0;
  keep_place(*this, view_x(), view_y());
}

void OptionButton::on_step() {
  keep_place(*this, view_x(), view_y());
  if (inventory_closed(world())) destroy();
}

void OptionButton::on_alarm(int timer) {
  if (timer == 0) image_index = 0;
}

void OptionButton::on_press() {
  if (lit(*this)) {
    // A second press while lit withdraws the first.
    image_index = 0;
    return;
  }
  image_index = 1;
  // REPAIR returns no sound and lights silently.
  if (const char* s = sound()) world().audio().play(s);
  // Starts the count afresh, so a timer left over from a withdrawn press cannot cut this one
  // short.
  alarm[0] = kLitFrames;
}

void OptionButton::on_draw_gui(eng::Draw& d) {
  draw_button(d, *this, view_x(), view_y(), caption(), kCaptionDrop);
}

void o_take::fields(eng::FieldVisitor& v) {
  OptionButton::fields(v);
  v("taken", taken);
}

void o_destroy::fields(eng::FieldVisitor& v) {
  OptionButton::fields(v);
  v("destroyed", destroyed);
}

// --- OPEN ---

namespace {

// The gate or door states that OPEN shows as open, and what a press makes of
// them.
bool shows_open(double state) { return state == 1 || state == 2; }

// The metal gate or door that the button would overlap standing at the marker.
eng::Instance* marked_metal(eng::World& w, const eng::Instance& open, const char* kind,
                            const eng::Instance& marker) {
  const eng::KindId k = eng::Kinds::find(kind);
  if (k == eng::kNoKind) return nullptr;
  // Tests the button's outline as if it stood at the marker, since the button itself is elsewhere
  // on the view.
  return w.overlapping_at(k, open, marker.x, marker.y);
}

}  // namespace

void o_open::on_create() {
  image_index = 0;
  image_speed = 0;
  keep_place(*this, posx, posy);
}

void o_open::on_step() {
  eng::World& w = world();
  keep_place(*this, posx, posy);
  o_touchitem* marker = w.first<o_touchitem>();
  // Closing the inventory also removes the marker, so this covers that case too.
  if (!marker) {
    destroy();
    return;
  }
  if (!w.overlapping<battle::object_pressbox>(*this)) {
    for (const char* kind : {"o_it_metgate", "o_it_metdoor"}) {
      if (eng::Instance* m = marked_metal(w, *this, kind, *marker)) {
        // If a gate and a door both match, the door, looked at last, decides the frame.
        image_index = shows_open(battle::field_or(*m, "state", 0)) ? 1 : 0;
      }
    }
    return;
  }
  // Held: switch once from the frame last shown.
  for (const char* kind : {"o_it_metdoor", "o_it_metgate"}) {
    eng::Instance* m = marked_metal(w, *this, kind, *marker);
    if (!m) continue;
    const double state = battle::field_or(*m, "state", 0);
    // The frame stays frozen while held, which is what stops a second switch: from frame 0 and
    // state 0 the state becomes 1, and on the next step frame 0 with state 1 matches neither line.
    if (!lit(*this) && (state == 0 || state == 3)) battle::set_field_named(*m, "state", 1);
    if (lit(*this) && shows_open(state)) battle::set_field_named(*m, "state", 3);
  }
}

void o_open::on_draw_gui(eng::Draw& d) {
  draw_button(d, *this, posx, posy, lit(*this) ? "CLOSE" : "OPEN");
}

void o_open::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("posx", posx);
  v("posy", posy);
}

// --- RECRUIT ---

void o_recruit::on_create() {
  image_index = 0;
  image_speed = 0;
  keep_place(*this, kViewX, kViewY);
}

void o_recruit::on_step() {
  eng::World& w = world();
  keep_place(*this, kViewX, kViewY);
  if (inventory_closed(w) || !w.exists<o_touchitem>()) {
    destroy();
    return;
  }
  // A placement or an item's options come first: the citizen's marker goes.
  if (battle::exists_named(w, "o_take") || battle::exists_named(w, "object_placebtn")) {
    w.each<o_touchitem>([](o_touchitem& m) { m.destroy(); });
    destroy();
    return;
  }
  // Goes out without a release event too; left lit, it would ignore every later press.
  if (lit(*this) && !w.overlapping<battle::object_pressbox>(*this)) image_index = 0;
}

void o_recruit::on_press() {
  if (lit(*this)) return;
  image_index = 1;
  world().audio().play("snd_metalsnds");
  recruit_marked_citizen(world());
}

void o_recruit::on_release() { image_index = 0; }

void o_recruit::on_draw_gui(eng::Draw& d) { draw_button(d, *this, kViewX, kViewY, "RECRUIT"); }

// --- the set of buttons an item asks for ---

namespace {

enum Buttons { kTakeDestroy, kAll, kTakeOnly, kDestroyOnly, kNoButtons };

// A string in none of the lists gets TAKE and DESTROY, so a new kind that must not offer them has
// to be named here. The option must not be null.
Buttons buttons_for(std::string_view option) {
  for (std::string_view s : {"WoodSpike", "WireFence", "BarbedFence", "Bricks", "WoodWall",
                             "CementWall", "MetalGate", "MetalDoor"}) {
    if (s == option) return kAll;
  }
  if (option == "Cash") return kTakeOnly;
  if (option == kDryTurret) return kDestroyOnly;
  for (std::string_view s :
       {"MiniTurret", "LazerTurret", "FireTurret", "PoisionTurret", "SmartTurret", "TurretBot",
        "MedicBot", "GuardBot", "SawFan", "RecruitTicket", "LavaBomb", "Grenade", ""}) {
    if (s == option) return kNoButtons;
  }
  return kTakeDestroy;
}

}  // namespace

void scr_SecOptions_Create(eng::World& w, const char* option) {
  const Buttons b = buttons_for(option);
  if (b == kNoButtons) return;
  const double vx = w.view().x, vy = w.view().y;
  // The tests overlap on purpose: kAll passes all three, kTakeDestroy the first and last,
  // kTakeOnly just the first and kDestroyOnly just the last.
  if (b != kDestroyOnly) w.create<o_take>(vx + o_take::kViewX, vy + o_take::kViewY);
  if (b == kAll) w.create<o_repair>(vx + o_repair::kViewX, vy + o_repair::kViewY);
  if (b != kTakeOnly) w.create<o_destroy>(vx + o_destroy::kViewX, vy + o_destroy::kViewY);
}

void register_option_buttons() {
  using eng::Kinds;
  constexpr int kDepth = -99;
  // Other code finds these buttons by the registered name, as the marker does with "o_take", so
  // the strings must stay in step.
  Kinds::add<o_take>("o_take", {.sprite = "s_take", .depth = kDepth});
  Kinds::add<o_repair>("o_repair", {.sprite = "s_repair", .depth = kDepth});
  Kinds::add<o_destroy>("o_destroy", {.sprite = "s_destroy", .depth = kDepth});
  Kinds::add<o_open>("o_open", {.sprite = "s_open", .depth = kDepth});
  Kinds::add<o_recruit>("o_recruit", {.sprite = "s_recruit", .depth = kDepth});
}

}  // namespace inventory
