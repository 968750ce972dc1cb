/*
 * Starts a new game's squad and looks after one HUD element, working only while rm_level01 is the
 * current room. Each step first decides, from a flag on the o_daysystem and the presence of the
 * save file, whether soldiers must be made. It then keeps a single o_changesol at a fixed offset
 * in the view.
 */
#include "battle/level_controller.h"

#include "battle/day_system.h"
#include "battle/globals.h"
#include "battle/level_fixtures.h"
#include "battle/select_ring.h"
#include "battle/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/save_game.h"

namespace battle {
namespace {

// Sets every count it visits to zero.
class ZeroCounts : public eng::FieldVisitor {
 public:
  void field(std::string_view, double& v) override { v = 0; }
  void field(std::string_view, int& v) override { v = 0; }
  void field(std::string_view, bool& v) override { v = false; }
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}
};

}  // namespace

void give_new_game_kit(object_sol_idle& s) {
  ZeroCounts zero;
  // Zeroing comes before the assignments, so a visited count that is not listed below ends at 0
  // whatever it held before.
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

void object_UIcontroller::on_create() { globals(world()).itemselected = 0; }

void object_UIcontroller::on_step() {
  eng::World& w = world();
  if (w.room_name() != "rm_level01") return;

  // A new game: soldier 1 with the kit and the ring on him, soldier 2 as
  // recruited. With a save file the day cycle loads the squad instead.
  o_daysystem* days = w.first<o_daysystem>();
  // The flag is raised before anything is created, so later steps skip this block. With no
  // o_daysystem nobody is created, and the test runs again next step.
  if (days && days->autoplayerselect == 0 && !w.files().exists(save::kSaveFile)) {
    days->autoplayerselect = 1;
    // Without a marker the squad starts from the room's centre: in a room of 1000 by 800, soldier
    // 1 stands at 500, 400 and soldier 2 at 400, 470.
    const o_npc_spawn* marker = w.first<o_npc_spawn>();
    const double sx = marker ? marker->x.get() : w.room_width() / 2;
    const double sy = marker ? marker->y.get() : w.room_height() / 2;
    object_sol_idle* first = w.create<object_sol_idle>(sx, sy);
    first->solnum = 1;
    give_new_game_kit(*first);
    w.create<object_selectring>(first->x, first->y);
    object_sol_idle* second =
        w.create<object_sol_idle>(sx + kSecondSoldierDx, sy + kSecondSoldierDy);
    second->solnum = 2;
  }

  o_changesol* sw = w.first<o_changesol>();
  if (!sw) {
    sw = w.create<o_changesol>(w.view().x + kChangeSolViewX, w.view().y + kChangeSolViewY);
  }
  // Repeated each step because the switch stands in room coordinates and would be left behind when
  // the view moves.
  sw->move_to(w.view().x + kChangeSolViewX, w.view().y + kChangeSolViewY);
}

void object_UIcontroller::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("gui_lock", gui_lock);
  v("obutts", obutts);
}

void register_level_controller() {
  eng::Kinds::add<object_UIcontroller>("object_UIcontroller", {.visible = false});
}

}  // namespace battle
