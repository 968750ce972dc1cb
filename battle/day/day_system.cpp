/*
 * Drives a day through its phases with a few counters and the newday flag. The step handler loads
 * a save if there is one, puts up the gate switch and day card, fills the counters from the table
 * and keeps kicking random spawn points. Each spawn lowers zcreate and each kill lowers fullz;
 * when fullz reaches zero the day-end card appears and newday drops to 0. The rewards room's
 * winnings wait in this instance until timer 0 pays them out back in the level.
 */
#include "battle/day/day_system.h"

#include <array>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/day/victory_defeat.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/rules/globals.h"
#include "battle/rules/outer_services.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

constexpr const char* kLevelRoom = "rm_level01";
constexpr int kLastDay = 100;
constexpr double kKillPay = 20;

// Zombies of each day; day 85 repeats day 84's total.
constexpr std::array<double, kLastDay> kZombiesPerDay = {
    10,    20,    30,    40,    50,    60,    70,    80,    90,    100,    //
    120,   140,   180,   200,   220,   240,   280,   300,   320,   340,    //
    380,   400,   450,   500,   550,   600,   700,   800,   900,   950,    //
    1000,  1100,  1200,  1300,  1400,  1500,  1600,  1700,  1800,  1900,   //
    2000,  2200,  2300,  2400,  2500,  2600,  2750,  2800,  2900,  3000,   //
    3200,  3450,  3650,  3800,  4000,  4200,  4400,  4600,  4800,  5000,   //
    5200,  5400,  5600,  5800,  6000,  6200,  6400,  6600,  6800,  7000,   //
    7200,  7400,  7600,  7800,  8000,  8200,  8400,  8600,  8800,  9000,   //
    9200,  9400,  9600,  9800,  9800,  10000, 12000, 13000, 14000, 15000,  //
    16000, 17000, 18000, 19000, 20000, 22000, 24000, 26000, 28000, 30000,
};

// The gift won in the rewards room, by number: the count it adds to and how
// much.
struct Gift {
  double object_sol_idle::*count;
  double amount;
};
// The index is the gift number, so the order must match the icons in paint_gift. Each entry points
// at the soldier's counter to raise: gift 2 adds 100 to machineammo.
constexpr std::array<Gift, 13> kGifts = {{
    {&object_sol_idle::mine, 10},
    {&object_sol_idle::minimine, 20},
    {&object_sol_idle::machineammo, 100},
    {&object_sol_idle::droidbug, 2},
    {&object_sol_idle::barbedfence, 5},
    {&object_sol_idle::wirefence, 2},
    {&object_sol_idle::handgunammo, 50},
    {&object_sol_idle::healthitem, 1},
    {&object_sol_idle::mininuke, 1},
    {&object_sol_idle::shotgunammo, 30},
    {&object_sol_idle::sniperammo, 10},
    {&object_sol_idle::claymore, 2},
    {&object_sol_idle::wrench, 1},
}};

bool in_level(const eng::World& w) { return w.room_name() == kLevelRoom; }

}  // namespace

double zombies_for_day(double day) {
  // The range check comes first because the cast would otherwise index outside the table. Within
  // it, day 85 reads entry 84, which is 9800.
  if (day < 1 || day > kLastDay) return 0;
  return kZombiesPerDay[static_cast<size_t>(day) - 1];
}

void kick_spawn_point(o_zspawn01& point) {
  // A value of -1 means the timer is idle. A running countdown is not restarted; as the day system
  // kicks points on every step, restarting could keep putting a spawn off.
  if (point.alarm[0] == -1) point.alarm[0] = kSpawnKickFrames;
}

// --- the day cycle ---

void o_daysystem::on_create() {
  image_index = 0;
  image_speed = 0;
  // Each game entered from the main menu brings a fresh day cycle, and with
  // it the first-play tutorial until its close button wrote the marker.
  if (!world().files().exists(kTutorialMarkerFile)) world().create<o_tutorialController>(x, y);
  list_spawn_points();
  Globals& g = globals(world());
  g.ply_move_speed = 5;
  g.newday = 1;
}

void o_daysystem::on_room_start() {
  // The spawn points belong to the room: a list from an earlier visit would
  // name instances that are gone.
  if (in_level(world())) list_spawn_points();
}

void o_daysystem::list_spawn_points() {
  o_zspawn_Array.clear();
  // Ids are kept rather than pointers, and users look them up with get_as, testing the result
  // before kicking the point.
  for (const o_zspawn01* p : world().all<o_zspawn01>()) o_zspawn_Array.push_back(p->id());
  o_zspawn_Amnt = static_cast<double>(o_zspawn_Array.size());
}

eng::Id o_daysystem::random_spawn_point() {
  if (o_zspawn_Array.empty()) return eng::noone;
  const auto i = world().random().integer(0, static_cast<long long>(o_zspawn_Array.size()) - 1);
  return o_zspawn_Array[static_cast<size_t>(i)];
}

void o_daysystem::on_step() {
  eng::World& w = world();
  if (!in_level(w)) return;
  Globals& g = globals(w);

  // Both flags must still be 0, so the save is read once. They are set before the call, not after
  // it.
  if (saveloaded == 0 && autoplayerselect == 0 && w.files().exists(kSaveFile)) {
    saveloaded = 1;
    autoplayerselect = 1;
    load_game(w);
    // Loading may remove this very instance or end the world, so nothing more is touched in either
    // case.
    if (!alive() || w.ending()) return;
    // The rest of the level is placed on the view: take it to the restored
    // ring before anything more is made.
    if (const object_selectring* ring = w.first<object_selectring>()) w.look_at(ring->x, ring->y);
  }

  if (day >= 1 && day <= kLastDay) zombspawn = zombies_for_day(day);

  if (g.newday == 1) {
    if (zcreated == 0) {
      // The switch made here is also what stops this block from running again on the next step.
      if (!w.exists<o_z01_idle>() && !w.exists<object_maingateswitch>()) {
        g.ply_move_speed = 6;
        w.create<object_maingateswitch>(w.view().x + kGateSwitchViewX,
                                        w.view().y + kGateSwitchViewY);
        w.create<o_dayframe>(w.view().x + 392, w.view().y + 256);
        w.audio().play("snd_Wrench");
      }
      // In a new game both numbers are 0 until the day becomes 1. Then 10 differs from 0, both
      // counters become 10 and zcreated moves the day on to spawning.
      if (zcreate != zombspawn) {
        zcreated = 1;
        zcreate = fullz = zombspawn;
      }
    } else {
      const eng::Id pick = random_spawn_point();
      if (zcreate != 0) {
        // One random point is kicked per step while zombies are left to spawn. The gate switch is
        // not consulted, so spawning goes on while the gates are still shut.
        if (o_zspawn01* p = w.get_as<o_zspawn01>(pick)) kick_spawn_point(*p);
      }
    }
  }

  // Lost only in the fight phase, once the level has had its squad.
  if (!w.exists<o_man_idle>() && !w.exists<object_sol_idle>() && g.newday == 1 &&
      !w.exists<object_maingateswitch>() && autoplayerselect == 1) {
    w.goto_room(kGameOverRoom);
  }

  // This combination arises when the last kill of day 100 clears newday and zcreated. The win
  // screen is created after deactivate_all so that it is not frozen along with the level.
  if (day == kLastDay && w.exists<object_sol_idle>() && g.newday == 0 && zcreated == 0) {
    w.deactivate_all();
    w.create<o_winbkg>(w.view().x + 392, w.view().y + 256);
    w.create<o_youwon_backtomenu>(w.view().x + 100, w.view().y + 430);
  }
}

void o_daysystem::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  // The grant needs the level, a day in progress, its day card still up and both prizes taken.
  // Otherwise nothing is paid and the flags stay as they are.
  if (!in_level(w) || globals(w).newday != 1 || !w.exists<o_dayframe>() || rewtaken != 1 ||
      gifttaken != 1) {
    return;
  }
  rewtaken = gifttaken = 0;
  // A number outside the table gives no gift, but the cash is still paid.
  const Gift* g = gift >= 0 && gift < kGifts.size() ? &kGifts[static_cast<size_t>(gift)] : nullptr;
  w.each<object_sol_idle>([&](object_sol_idle& s) {
    // Every selected soldier receives the full cash and gift; they are not shared out.
    if (s.selected != 1) return;
    s.cash += rew;
    if (g) s.*(g->count) += g->amount;
  });
}

void o_daysystem::fields(eng::FieldVisitor& v) {
  // The list of spawn point ids is left out, as it is rebuilt from the room.
  eng::Instance::fields(v);
  v("day", day);
  v("zombspawn", zombspawn);
  v("zcreate", zcreate);
  v("zcreated", zcreated);
  v("fullz", fullz);
  v("saveloaded", saveloaded);
  v("autoplayerselect", autoplayerselect);
  v("rew", rew);
  v("gift", gift);
  v("rewtaken", rewtaken);
  v("gifttaken", gifttaken);
  v("autowarn", autowarn);
  v("o_zspawn_Amnt", o_zspawn_Amnt);
}

// --- spawn points ---

void o_zspawn01::on_alarm(int timer) {
  if (timer != 0) return;
  eng::World& w = world();
  o_daysystem* days = w.first<o_daysystem>();
  // A refused spawn costs nothing: zcreate is unchanged, and the step handler kicks points again
  // while any are left.
  if (!days || days->zcreated != 1 || days->zcreate <= 0 || globals(w).newday != 1 ||
      w.count<o_z01_idle>() >= kMaxZombiesAlive || w.overlapping<o_z01_idle>(*this)) {
    return;
  }
  w.create<o_z01_idle>(x, y);
  days->zcreate -= 1;
  if (o_zspawn01* p = w.get_as<o_zspawn01>(days->random_spawn_point())) kick_spawn_point(*p);
}

// --- the kill routine ---

void count_down_zombie(eng::World& world) {
  o_daysystem* days = world.first<o_daysystem>();
  // Calls after the count has reached zero are ignored, so the day cannot end twice or put up a
  // second card.
  if (!days || days->fullz <= 0) return;
  days->fullz -= 1;
  if (days->fullz > 0) return;
  Globals& g = globals(world);
  days->fullz = 0;
  g.newday = 0;
  days->zcreated = 0;
  // The card starts 100 units above the centre, but its own step handler moves it there.
  world.create<o_dayendcont>(world.view().x + 392, world.view().y + 156);
  g.ply_move_speed = 0;
}

void scr_RewardPlayer(eng::World& world) {
  // The count comes first, yet the day's last kill is paid too. With three soldiers selected, one
  // kill brings 60 cash in all.
  count_down_zombie(world);
  world.each<object_sol_idle>([](object_sol_idle& s) {
    if (s.selected == 1) s.cash += kKillPay;
  });
}

void register_day_system() {
  eng::Kinds::add<o_daysystem>("o_daysystem", {.visible = false, .persistent = true});
}

}  // namespace battle
