#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

class o_changesol;

// A soldier of the squad: his identity, condition, weapon in hand, and what he
// carries of every item kind (one count each) with the latch that allows one
// placement ghost of a kind at a time. The store, the inventory, the slot
// machine, the rewards and the save all work on this record.
//
// Timers: 0 fire, 3 dust, 4 placement.
class object_sol_idle : public o_solcoll {
 public:
  // --- identity and condition ---
  double solnum = 0;         // slot 1 to 10 on the soldier switch, 0 without a switch
  double Individual_ID = 0;  // drawn once from [100, 200); guard bots find their owner by it
  double selected = 0;       // 1 while the select ring is on him
  double life = 100;
  double cash = 100;
  double movefront = 0;  // the squad's move buttons, held under command 4
  double moveback = 0;
  // Under protect colony, his walk onto the point: the nearest it has brought
  // him (-1 before it starts) and the frames since it last brought him
  // nearer. Not saved: a walk starts afresh.
  struct PointWalk {
    double nearest = -1;
    int stalled = 0;
  } point_walk;

  // --- weapon in hand: set as a group; at most one main weapon ---
  double machgunselect = 1;
  double shotgunselect = 0;
  double sniperselect = 0;
  double handgunselect = 0;
  double knifeselect = 0;
  double noweapselected = 0;  // 1 when no main weapon is in hand

  // --- counts, one per item kind (cash above is the 52nd) ---
  double mine = 1;
  double minimine = 5;
  double tripwire = 0;
  double claymore = 0;
  double mininuke = 0;
  double fremine = 0;
  double poimine = 0;
  double blamine = 0;
  double firmine = 0;
  double woodspike = 0;
  double wirefence = 0;
  double barbedfence = 0;
  double brick = 0;
  double wowall = 0;
  double cemwall = 0;
  double metgate = 0;
  double metdoor = 0;
  double turrent = 0;
  double spiketurrent = 0;
  double arrowturrent = 0;
  double homingturrent = 0;
  double minturr = 0;
  double lazturr = 0;
  double fireturr = 0;
  double poiturr = 0;
  double smaturr = 0;
  double gas = 1;
  double c4 = 0;
  double time_c4 = 0;
  double domi_c4 = 0;
  double exp_shoot = 0;
  double sti_bomb = 0;
  double firework = 0;
  double lav_bomb = 0;
  double dem_stick = 0;
  double dem_deton = 0;
  double dem_wire = 0;
  double gunpow = 0;
  double droidbug = 0;
  double turr_bug = 0;
  double med_bot = 0;
  double gua_bot = 0;
  double sawfan = 0;
  double recruitticket = 0;
  double wrench = 1;
  double machineammo = 200;
  double shotgunammo = 10;
  double sniperammo = 20;
  double handgunammo = 10;
  double grenade = 3;
  double healthitem = 1;

  // --- placement latches, one per item kind, never saved ---
  double minemade = 0;
  double m_minemade = 0;
  double t_wiremade = 0;
  double claymoremade = 0;
  double m_nukesmade = 0;
  double m_freezeMade = 0;
  double m_poisMade = 0;
  double m_bladeMade = 0;
  double m_fireMade = 0;
  double w_spikemade = 0;
  double w_fencemade = 0;
  double b_fencemade = 0;
  double brickmade = 0;
  double wwallmade = 0;
  double cemwallmade = 0;
  double mgatemade = 0;
  double mdoormade = 0;
  double turrentmade = 0;
  double s_turrentmade = 0;
  double a_turrentmade = 0;
  double h_turrentmade = 0;
  double mini_turrmade = 0;
  double laz_turrmade = 0;
  double fir_turrmade = 0;
  double poi_turrmade = 0;
  double sma_turrmade = 0;
  double gasmade = 0;
  double c4made = 0;
  double timerc4made = 0;
  double domc4made = 0;
  double expshmade = 0;
  double stickbmade = 0;
  double firerocketmade = 0;
  double lavbombmade = 0;
  double demostickmade = 0;
  double demodetonmade = 0;
  double demowiremade = 0;
  double gunpowmade = 0;
  double d_bugmade = 0;
  double tbugmade = 0;
  double medicmade = 0;
  double guardbotmade = 0;
  double sawfanmade = 0;
  double r_tickmade = 0;
  double wrenchmade = 0;
  double mach_ammomade = 0;
  double shot_ammomade = 0;
  double snip_ammomade = 0;
  double hand_ammomade = 0;
  double gren_amountmade = 0;
  double heal_amountmade = 0;
  double cash_amountmade = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;

  void fields(eng::FieldVisitor& v) override;
  // The 51 item counts, in the item-kind order (cash not included).
  void visit_counts(eng::FieldVisitor& v);
  // The 52 placement latches, in the item-kind order (cash's last).
  void visit_latches(eng::FieldVisitor& v);

 private:
  int first_free_number(const o_changesol& sw) const;
};

// Soldier sprites by pose; the soldier's current sprite is part of his state.
namespace soldier_sprite {
inline constexpr const char* kIdle = "sprite_sol_idle";
inline constexpr const char* kWalk = "sprite_sol_idlewalk";
inline constexpr const char* kReady = "s_sol_machready_idle";
inline constexpr const char* kMachFire = "s_sol_machfire_idle";
inline constexpr const char* kMachFireMove = "s_sol_machfire_move";
inline constexpr const char* kShotFire = "s_sol_shotfire_idle";
inline constexpr const char* kShotFireMove = "s_sol_shotfire_move";
inline constexpr const char* kSnipFire = "s_sol_snipfire_idle";
inline constexpr const char* kSnipFireMove = "s_sol_snipfire_move";
inline constexpr const char* kHgunIdle = "s_sol_hgun_idle";
inline constexpr const char* kHgunReady = "s_sol_hgunready_idle";
inline constexpr const char* kHgunMove = "s_sol_hgun_move";
inline constexpr const char* kHgunFire = "s_sol_hgunfire_idle";
inline constexpr const char* kHgunFireMove = "s_sol_hgunfire_move";
inline constexpr const char* kKnifeIdle = "s_sol_knife_idle";
inline constexpr const char* kKnifeMove = "s_sol_knifeready_move";
inline constexpr const char* kKnifeAttack = "s_sol_knifeattack_idle";
inline constexpr const char* kKnifeAttackMove = "s_sol_knifeattack_move";
}  // namespace soldier_sprite

// The first soldier whose `selected` is 1, or null.
object_sol_idle* selected_soldier(eng::World& w);

void register_soldier();

}  // namespace battle
