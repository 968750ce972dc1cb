#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace battle {

// The item rules table: every price, damage, barrier wear and turret start
// amount of the game, in one place. It is one of the level's fixed
// controllers; the store, the inventory, the placed items and the damage pass
// read the values by name and nothing writes them after creation.
//
// Its creation is also the one place that seeds the random generator, so each
// entry of the level starts a fresh sequence.
class o_items_control : public eng::Instance {
 public:
  // --- prices, in cash (ammunition: per purchase unit) ---
  // Mines.
  double mine_cost = 20;
  double minimine_cost = 10;
  double tripwire_cost = 30;
  double claymore_cost = 30;
  double mininuke_cost = 1000;
  double freezemine_cost = 50;
  double poisionmine_cost = 40;
  double blademine_cost = 50;
  double firemine_cost = 60;
  // Fences and walls, gate and door.
  double woodspike_cost = 100;
  double wirefence_cost = 100;
  double barbedfence_cost = 150;
  double brickcost = 150;
  double wwallcost = 20;
  double cwallcost = 2000;
  double mgatecost = 4000;
  double mdoorcost = 2000;
  // Turrets.
  double turrent_cost = 2000;
  double spiketurrent_cost = 1500;
  double arrowturrent_cost = 1000;
  double homingturrent_cost = 3000;
  double miniTurret_Cost = 100;
  double lazerTurret_Cost = 200;
  double fireTurret_Cost = 1000;
  double poisionTurret_Cost = 400;
  double smartTurret_Cost = 1000;
  // Explosives.
  double gas_cost = 50;
  double c4_cost = 30;
  double timerC4_cost = 30;
  double dominoC4_cost = 20;
  double expl_Shooter_cost = 500;
  double stickybomb_cost = 30;
  double firework_cost = 10;
  double lavabomb_cost = 30;
  double demoStick_cost = 10;
  double demoDetonator_cost = 50;
  double demoWire_cost = 10;
  double gunpowder_cost = 10;
  // Droids and the saw fan.
  double droidbug_cost = 50;
  double turretbot_cost = 200;
  double medicbot_cost = 1000;
  double guardbot_cost = 1000;
  double sawfan_cost = 200;
  // Recruits.
  double solrecruit_cost = 2000;
  // Supplies.
  double wrench_cost = 20;
  double machammo_cost = 20;  // 50 machine-gun rounds
  double shotammo_cost = 30;  // 30 shotgun shells
  double snipammo_cost = 50;  // 20 sniper rounds
  double handammo_cost = 10;  // 20 handgun rounds
  double grenade_cost = 50;
  double healitem_cost = 500;

  // --- damage to zombies, in zombie health ---
  double dam_assbull = 3;    // machine-gun bullet, and any other bullet of the group
  double dam_shotbull = 5;   // shotgun pellet
  double dam_handbull = 5;   // handgun bullet
  double dam_knifebull = 3;  // knife slash
  double dam_turrbull = 3;   // machine-gun turret bullet
  double dam_spearbull = 5;  // spear turret's spear
  double dam_arrbull = 3;    // arrow turret's arrow
  double dam_z_ws = 0.3;     // a wood spike in front of the zombie, per frame
  double dam_z_bf = 0.8;     // a barbed fence under the zombie, per frame

  // --- barrier wear, in life per frame of zombie contact ---
  double dam_wifence = 0.2;
  double dam_barbfe = 0.5;
  double dam_woodsp = 0.7;
  double dam_brick = 0.5;
  double dam_wwall = 5;
  double dam_cwall = 0.05;
  double dam_mgate = 0.05;  // each wing; the gate itself loses half as much
  double dam_mdoor = 0.05;  // the leaf; the door itself loses as much again

  // --- turret start ammunition ---
  double turretStartAmount = 200;
  double spearTurrStartAmount = 200;
  double arrowTurrStartAmount = 200;
  double homingTurrStartAmount = 100;
  double miniTurr_StartAmount = 6;
  double lazerTurr_StartAmount = 9;
  double fireTurr_StartAmount = 100;
  double poisionTurr_StartAmount = 10;
  double smartTurr_StartAmount = 50;

  void on_create() override;
  // The per-frame damage pass and the aim lines and ranges it draws
  // (battle/damage.cpp).
  void on_step() override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  struct Noise;
  void hit_zombies(eng::KindId bullets, double damage, Noise& noise);
  void thin_shells();
  void mark_solid_when_near();
  void offer_open_option();
  void wear_barriers();
  void turret_bullets(Noise& noise);
};

void register_items_control();

}  // namespace battle
