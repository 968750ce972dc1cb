/*
 * Runs the squad's order panel from two tables, one tying button kinds to places and one tying
 * them to command values. Each panel step follows the view, makes or lights the buttons, arms its
 * own end if COMMAND is shut or gone, hands touched buttons to press() and then puts them all in
 * place. The chosen command lives in object_compcontrol, so it outlasts the panel. Change weapons
 * and the two move buttons read press boxes in their own steps, and press() does nothing for them.
 */
#include "battle/hud/command_panel.h"

#include <array>

#include "battle/horde/zombie.h"
#include "battle/hud/art_hud.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr int kNoMessageUp = 0;             // "AVAILABLE IN UPCOMING UPDATE"
constexpr int kWeaponsChangedMessage = 10;  // "RECRUITS CHANGED WEAPONS"
constexpr double kGreyed = 2;

// Where each button stands on the view, in the order the panel makes them.
struct Place {
  eng::KindId (*kind)();
  double x, y;
  const char* caption;
};
const std::array<Place, 8> kPlaces = {{
    {eng::kind_id<o_protectcolony>, 630, 125, "PROTECT#COLONY"},
    {eng::kind_id<o_chngweap>, 630, 183, "CHANGE#WEAPONS"},
    {eng::kind_id<o_attackatwill>, 630, 241, "FREE#ATTACK"},
    {eng::kind_id<o_stayidle>, 725, 125, "STAY#IDLE"},
    {eng::kind_id<o_followme>, 725, 183, "FOLLOW#ME"},
    {eng::kind_id<o_stayandattack>, 725, 241, "STAY AND#ATTACK"},
    {eng::kind_id<o_movefront>, 651.2, 311.5, ""},
    {eng::kind_id<o_moveback>, 705, 311.5, ""},
}};

const Place* place_of(const eng::Instance& b) {
  for (const Place& p : kPlaces) {
    if (b.kind() == p.kind()) return &p;
  }
  return nullptr;
}

// Without a COMMAND button this gives 0, which equals none of the four command values (1, 4, 5,
// 7), so the panel lights no button and greys the move buttons.
double command_of(eng::World& w) {
  const object_compcontrol* c = w.first<object_compcontrol>();
  return c ? c->command : 0;
}

void set_frame(eng::Instance* b, double frame) {
  if (b) b->image_index = frame;
}

bool aiming_by_touch(eng::World& w) { return hud::tap_target(w) || hud::fire_box(w); }

bool pressed(eng::Instance& b) { return b.world().overlapping<object_pressbox>(b) != nullptr; }

// The four command buttons with the command each gives.
struct CommandButton {
  eng::KindId (*kind)();
  double command;
};
constexpr std::array<CommandButton, 4> kCommands = {{
    {eng::kind_id<o_followme>, object_compcontrol::kFollowMe},
    {eng::kind_id<o_stayandattack>, object_compcontrol::kStayAndAttack},
    {eng::kind_id<o_stayidle>, object_compcontrol::kStayIdle},
    {eng::kind_id<o_protectcolony>, object_compcontrol::kProtectColony},
}};

eng::Instance* first_of(eng::World& w, eng::KindId k) {
  const auto& l = w.list(k);
  return l.empty() ? nullptr : l.front();
}

}  // namespace

// --- the panel ---

void object_comp_ord_frame::on_create() {
  image_index = 0;
  image_speed = 0;
}

void object_comp_ord_frame::on_step() {
  eng::World& w = world();
  move_to(w.view().x + kViewX, w.view().y + kViewY);
  // The first step finds no buttons and makes them at the panel's own position; the loop at the
  // end of the step spreads them out. Lighting starts with the next step and only sets frame 1,
  // since darkening the other buttons is left to press().
  if (w.exists<o_orderbutton>()) {
    for (const CommandButton& c : kCommands) {
      if (command_of(w) == c.command) set_frame(first_of(w, c.kind()), 1);
    }
  } else {
    for (const Place& p : kPlaces) w.create(p.kind(), x, y);
  }
  const object_compcontrol* command = w.first<object_compcontrol>();
  if (!command || command->compcont_pressed == 0) alarm[0] = 1;
  if (!aiming_by_touch(w)) {
    for (object_pressbox* box : w.all<object_pressbox>()) {
      for (o_orderbutton* b : w.all_overlapping<o_orderbutton>(*box)) press(*b);
    }
  }
  for (o_orderbutton* b : w.all<o_orderbutton>()) {
    // Table places are relative to the view: with the view at x 100, STAY IDLE's 725 becomes 825
    // in the level, where overlap with press boxes is tested.
    if (const Place* p = place_of(*b)) b->move_to(w.view().x + p->x, w.view().y + p->y);
  }
}

void object_comp_ord_frame::press(eng::Instance& button) {
  eng::World& w = world();
  // A lit button ignores the finger, so holding a command button gives the command and plays the
  // sound once, not every frame.
  if (button.image_index != 0) return;
  for (const CommandButton& c : kCommands) {
    if (button.kind() != c.kind()) continue;
    if (object_compcontrol* command = w.first<object_compcontrol>()) command->command = c.command;
    w.audio().play("snd_bpress01");
    for (const CommandButton& other : kCommands) set_frame(first_of(w, other.kind()), 0);
    set_frame(w.first<o_attackatwill>(), 0);
    button.image_index = 1;
    return;
  }
  // Free attack stays at frame 0, so the guard at the top does not stop a held finger; the check
  // for a popup already up does.
  if (button.is<o_attackatwill>() && !w.exists<o_popup>()) {
    w.audio().play("snd_bpress01");
    raise_popup(w, kNoMessageUp);
  }
}

void object_comp_ord_frame::on_alarm(int timer) {
  if (timer != 0) return;
  // The buttons have to go with the panel: if they stayed, the next panel would take them for its
  // own and make none.
  world().each<o_orderbutton>([](o_orderbutton& b) { b.destroy(); });
  destroy();
}

void object_comp_ord_frame::on_draw_gui(eng::Draw& d) {
  eng::World& w = world();
  const object_compcontrol* command = w.first<object_compcontrol>();
  if (command && command->image_index == 1) {
    d.sprite(sprite_index(), 0, kViewX, kViewY);
  }
  const bool moves_apply = command_of(w) == object_compcontrol::kStayAndAttack;
  for (const o_orderbutton* b : w.all<o_orderbutton>()) {
    const Place* p = place_of(*b);
    if (!p) continue;
    const bool move = b->is<o_movefront>() || b->is<o_moveback>();
    // Under follow me (1) a pressed move button has image_index 1 but is drawn with frame 2; under
    // stay and attack (4) it is drawn with frame 1. The grey is never stored in the button.
    const double frame = move && !moves_apply ? kGreyed : b->image_index;
    d.sprite(b->sprite_index(), frame, p->x, p->y);
    if (*p->caption) art::hud_caption(d, p->x, p->y, p->caption, frame == 1);
  }
}

// --- the buttons ---

void o_orderbutton::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_attackatwill::on_step() {
  if (!pressed(*this)) image_index = 0;
}

void o_chngweap::on_step() {
  eng::World& w = world();
  if (hud::tap_target(w)) return;
  if (pressed(*this)) {
    image_index = 1;
    alarm[0] = 1;
  } else {
    image_index = 0;
  }
}

// The weapon the model holds first, in the order machine gun, shotgun,
// sniper rifle, handgun, knife, goes to every soldier; whether he counts as
// holding a main weapon is left as it was.
void o_chngweap::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  const object_selectring* ring = w.first<object_selectring>();
  const object_sol_idle* model = ring ? w.at_point<object_sol_idle>(ring->x, ring->y) : nullptr;
  using Flag = double object_sol_idle::*;
  constexpr std::array<Flag, 5> kFlags = {
      &object_sol_idle::machgunselect, &object_sol_idle::shotgunselect,
      &object_sol_idle::sniperselect, &object_sol_idle::handgunselect,
      &object_sol_idle::knifeselect};
  Flag given = nullptr;
  for (Flag f : kFlags) {
    // The first flag at 1 wins: a model with shotgunselect and knifeselect both 1 gives the
    // shotgun, and every soldier, the model included, ends with 0, 1, 0, 0, 0 in this order. With
    // no soldier at the ring, or none of the five flags set, given stays null and no weapon
    // changes.
    if (model && model->*f == 1) {
      given = f;
      break;
    }
  }
  if (given) {
    w.each<object_sol_idle>([&](object_sol_idle& s) {
      for (Flag f : kFlags) s.*f = f == given ? 1 : 0;
    });
  }
  remove_popups(w);
  if (image_index == 1) raise_popup(w, kWeaponsChangedMessage);
}

namespace {

void follow_finger(eng::Instance& b) {
  eng::World& w = b.world();
  // Either early return keeps the frame of the last step; it does not reset it to 0.
  if (aiming_by_touch(w) || !w.exists<o_z01_idle>()) return;
  b.image_index = pressed(b) ? 1 : 0;
}

}  // namespace

void o_movefront::on_step() { follow_finger(*this); }
void o_moveback::on_step() { follow_finger(*this); }

void register_command_panel() {
  using eng::Kinds;
  Kinds::add<object_comp_ord_frame>(
      "object_comp_ord_frame",
      {.sprite = "sprite_comp_ord_frame", .depth = -101, .takes_presses = true});
  // Each button kind below names this one as its parent, which lets the panel reach all eight
  // through o_orderbutton.
  Kinds::add<o_orderbutton>("o_orderbutton", {});
  Kinds::add<o_protectcolony, o_orderbutton>("o_protectcolony", {.sprite = "s_protectcolony"});
  Kinds::add<o_chngweap, o_orderbutton>("o_chngweap", {.sprite = "s_chngweap"});
  Kinds::add<o_attackatwill, o_orderbutton>("o_attackatwill", {.sprite = "s_attackatwill"});
  Kinds::add<o_stayidle, o_orderbutton>("o_stayidle", {.sprite = "s_stayidle"});
  Kinds::add<o_followme, o_orderbutton>("o_followme", {.sprite = "s_followme"});
  Kinds::add<o_stayandattack, o_orderbutton>("o_stayandattack", {.sprite = "s_stayandattack"});
  Kinds::add<o_movefront, o_orderbutton>("o_movefront", {.sprite = "s_movefront"});
  Kinds::add<o_moveback, o_orderbutton>("o_moveback", {.sprite = "s_moveback"});
}

}  // namespace battle
