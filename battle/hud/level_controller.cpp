/*
 * Sets up the level from the controller's step and then keeps its HUD going. Squad and HUD
 * creation are tried in each step in the level room and return early once done: the day system's
 * autoplayerselect guards the squad, this controller's obutts the HUD. Trying again matters
 * because the squad needs a day system, which may not exist in the first step. The soldier switch,
 * culling, hints and back key run after that in whichever room the controller is.
 */
#include "battle/hud/level_controller.h"

#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_lock.h"
#include "battle/hud/hud_switches.h"
#include "battle/hud/joysticks.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/globals.h"
#include "battle/rules/outer_kinds.h"
#include "battle/rules/outer_services.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr const char* kLevelRoom = "rm_level01";
constexpr double kSwitchScale = 1.5;

// Sets every count it visits to zero.
class ZeroCounts : public eng::FieldVisitor {
 public:
  void field(std::string_view, double& v) override { v = 0; }
  void field(std::string_view, int& v) override { v = 0; }
  void field(std::string_view, bool& v) override { v = false; }
  // Text and references to instances are not counts, so they keep their values.
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}
};

// Divides the scale the switch already has instead of setting a fixed one: a scale of 1 becomes
// about 0.667.
template <class Switch>
void create_switch(eng::World& w, double x, double y) {
  Switch* s = w.create<Switch>(x, y);
  s->image_xscale /= kSwitchScale;
  s->image_yscale /= kSwitchScale;
}

}  // namespace

// The zeroing must come first, or it would wipe the kit. Counts that visit_counts reaches and the
// list below leaves out end at 0, whatever the soldier carried before.
void give_new_game_kit(object_sol_idle& s) {
  ZeroCounts zero;
  s.visit_counts(zero);
  s.mine = 2, s.minimine = 10, s.tripwire = 1;
  s.claymore = 1, s.blamine = 3, s.woodspike = 1;
  s.wirefence = 2, s.brick = 1, s.minturr = 1;
  s.gas = 1, s.c4 = 1, s.time_c4 = 1;
  s.domi_c4 = 3, s.sti_bomb = 5, s.firework = 1;
  s.dem_stick = 1, s.dem_deton = 1, s.dem_wire = 10;
  s.gunpow = 2, s.droidbug = 1, s.turr_bug = 1;
  s.recruitticket = 1, s.wrench = 1, s.machineammo = 200;
  s.shotgunammo = 50, s.sniperammo = 10, s.handgunammo = 10;
  s.grenade = 5, s.healthitem = 1;
  s.cash = 200;
  s.life = 100;
}

// The selection lives in the world's globals, not in this instance, so a new controller has to
// clear it itself.
void object_UIcontroller::on_create() { globals(world()).itemselected = 0; }

void object_UIcontroller::on_step() {
  eng::World& w = world();
  const bool in_level = w.room_name() == kLevelRoom;
  if (in_level) {
    start_new_game();
    build_hud();
  }
  keep_soldier_switch();
  cull();
  recruit_hints();
  read_back_key();
}

// A new game: soldier 1 with the kit and the ring on him, soldier 2 as
// recruited. With a save file the day cycle loads the squad instead.
void object_UIcontroller::start_new_game() {
  eng::World& w = world();
  o_daysystem* days = w.first<o_daysystem>();
  // With a save file the function leaves before setting autoplayerselect, so the flag tells only
  // that a new squad was made here.
  if (!days || days->autoplayerselect != 0 || w.files().exists(kSaveFile)) return;
  days->autoplayerselect = 1;
  const o_npc_spawn* marker = w.first<o_npc_spawn>();
  // Without a spawn marker the squad starts at the middle of the room. With a marker at (500,
  // 300), soldier 1 stands there and soldier 2 at (400, 370).
  const double sx = marker ? marker->x.get() : w.room_width() / 2;
  const double sy = marker ? marker->y.get() : w.room_height() / 2;
  object_sol_idle* first = w.create<object_sol_idle>(sx, sy);
  first->solnum = 1;
  give_new_game_kit(*first);
  // Recruit hints find the selected soldier by looking under the ring, so it is created exactly at
  // soldier 1's position.
  w.create<object_selectring>(first->x, first->y);
  object_sol_idle* second = w.create<object_sol_idle>(sx + kSecondSoldierDx, sy + kSecondSoldierDy);
  second->solnum = 2;
}

// Once per entry into the level. The switches, joysticks and fire pad start
// at the controller and take their places in their own steps.
void object_UIcontroller::build_hud() {
  eng::World& w = world();
  // The two tests cover different cases: an INV button may already stand in the room when this
  // controller is new, and obutts prevents a second HUD if that button later goes.
  if (w.exists<InvButton>() || obutts != 0) return;
  obutts = 1;
  const double vx = w.view().x, vy = w.view().y;
  w.create<o_gui_lock>(vx + o_gui_lock::kViewX, vy + o_gui_lock::kViewY);
  create_switch<o_healswitch>(w, x, y);
  create_switch<object_knife_switch>(w, x, y);
  create_switch<object_hgun_switch>(w, x, y);
  create_switch<object_weap_switch>(w, x, y);
  w.create<o_joyrotate_frame>(x, y);
  w.create<o_joymove_frame>(x, y);
  w.create<o_assaultfire>(x, y);
  w.create<object_compcontrol>(vx + object_compcontrol::kViewX, vy + object_compcontrol::kViewY);
  w.create<InvButton>(vx + InvButton::kViewX, vy + InvButton::kViewY);
  // STORE only in the preparation phase; in the fight phase the zombies'
  // groans start at once.
  if (w.exists<object_maingateswitch>()) {
    w.create<StoreButton>(vx + StoreButton::kViewX, vy + StoreButton::kViewY);
  } else if (o_zcontroller* z = w.first<o_zcontroller>(); z && z->alarm[0] == -1) {
    // An alarm of -1 is not running. Testing for it keeps a countdown already under way from being
    // cut short.
    z->alarm[0] = 1;
  }
}

// Creates the switch again whenever it is missing, and moves it every step because its position is
// in the room while its place is on the view.
void object_UIcontroller::keep_soldier_switch() {
  eng::World& w = world();
  o_changesol* sw = w.first<o_changesol>();
  if (!sw) {
    sw = w.create<o_changesol>(w.view().x + kChangeSolViewX, w.view().y + kChangeSolViewY);
  }
  sw->move_to(w.view().x + kChangeSolViewX, w.view().y + kChangeSolViewY);
}

void object_UIcontroller::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("gui_lock", gui_lock);
  v("obutts", obutts);
}

void register_level_controller() {
  // Hidden because it has nothing to draw; a hidden instance still gets its step, on which all the
  // work here depends.
  eng::Kinds::add<object_UIcontroller>("object_UIcontroller", {.visible = false});
}

}  // namespace battle
