/*
 * Lists the item rules table by name, seeds the random generator and registers the controller's
 * kind. The values come from the header's member initialisers; fields() only pairs each member
 * with a string key. Lookups such as field_or and set_field_named pass a visitor through that
 * list, so a price, damage or start amount can be found by name only if it has a line there.
 */
#include "battle/rules/items_control.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void o_items_control::on_create() {
  // The game's only seeding: from the clock on every entry of the level, or
  // from the fixed seed when the run was given one (--seed, tests), which
  // eng::Random then reuses every time so the run replays exactly.
  world().random().randomize();
}

void o_items_control::fields(eng::FieldVisitor& v) {
  // The base fields are visited first, and OneField and SetOneField keep the first match, so a
  // base field sharing a name with an entry below would hide that entry from them.
  Instance::fields(v);
  v("mine_cost", mine_cost);
  v("minimine_cost", minimine_cost);
  v("tripwire_cost", tripwire_cost);
  v("claymore_cost", claymore_cost);
  v("mininuke_cost", mininuke_cost);
  v("freezemine_cost", freezemine_cost);
  v("poisionmine_cost", poisionmine_cost);
  v("blademine_cost", blademine_cost);
  v("firemine_cost", firemine_cost);
  v("woodspike_cost", woodspike_cost);
  v("wirefence_cost", wirefence_cost);
  v("barbedfence_cost", barbedfence_cost);
  // Lookups compare the whole key, case included, so the irregular spellings matter: brickcost has
  // no underscore and miniTurret_Cost has a capital C. Asking field_or for brick_cost would miss
  // this entry.
  v("brickcost", brickcost);
  v("wwallcost", wwallcost);
  v("cwallcost", cwallcost);
  v("mgatecost", mgatecost);
  v("mdoorcost", mdoorcost);
  v("turrent_cost", turrent_cost);
  v("spiketurrent_cost", spiketurrent_cost);
  v("arrowturrent_cost", arrowturrent_cost);
  v("homingturrent_cost", homingturrent_cost);
  v("miniTurret_Cost", miniTurret_Cost);
  v("lazerTurret_Cost", lazerTurret_Cost);
  v("fireTurret_Cost", fireTurret_Cost);
  v("poisionTurret_Cost", poisionTurret_Cost);
  v("smartTurret_Cost", smartTurret_Cost);
  v("gas_cost", gas_cost);
  v("c4_cost", c4_cost);
  v("timerC4_cost", timerC4_cost);
  v("dominoC4_cost", dominoC4_cost);
  v("expl_Shooter_cost", expl_Shooter_cost);
  v("stickybomb_cost", stickybomb_cost);
  v("firework_cost", firework_cost);
  v("lavabomb_cost", lavabomb_cost);
  v("demoStick_cost", demoStick_cost);
  v("demoDetonator_cost", demoDetonator_cost);
  v("demoWire_cost", demoWire_cost);
  v("gunpowder_cost", gunpowder_cost);
  v("droidbug_cost", droidbug_cost);
  v("turretbot_cost", turretbot_cost);
  v("medicbot_cost", medicbot_cost);
  v("guardbot_cost", guardbot_cost);
  v("sawfan_cost", sawfan_cost);
  v("solrecruit_cost", solrecruit_cost);
  v("wrench_cost", wrench_cost);
  v("machammo_cost", machammo_cost);
  v("shotammo_cost", shotammo_cost);
  v("snipammo_cost", snipammo_cost);
  v("handammo_cost", handammo_cost);
  v("grenade_cost", grenade_cost);
  v("healitem_cost", healitem_cost);
  v("dam_assbull", dam_assbull);
  v("dam_shotbull", dam_shotbull);
  v("dam_handbull", dam_handbull);
  v("dam_knifebull", dam_knifebull);
  v("dam_turrbull", dam_turrbull);
  v("dam_spearbull", dam_spearbull);
  v("dam_arrbull", dam_arrbull);
  v("dam_z_ws", dam_z_ws);
  v("dam_z_bf", dam_z_bf);
  v("dam_wifence", dam_wifence);
  v("dam_barbfe", dam_barbfe);
  v("dam_woodsp", dam_woodsp);
  v("dam_brick", dam_brick);
  // The wear rates span a factor of 100: at the 5 per frame of dam_wwall, 100 points of life last
  // 20 frames of contact, while at the 0.05 of dam_cwall they last 2000.
  v("dam_wwall", dam_wwall);
  v("dam_cwall", dam_cwall);
  v("dam_mgate", dam_mgate);
  v("dam_mdoor", dam_mdoor);
  v("turretStartAmount", turretStartAmount);
  v("spearTurrStartAmount", spearTurrStartAmount);
  v("arrowTurrStartAmount", arrowTurrStartAmount);
  v("homingTurrStartAmount", homingTurrStartAmount);
  v("miniTurr_StartAmount", miniTurr_StartAmount);
  v("lazerTurr_StartAmount", lazerTurr_StartAmount);
  v("fireTurr_StartAmount", fireTurr_StartAmount);
  v("poisionTurr_StartAmount", poisionTurr_StartAmount);
  v("smartTurr_StartAmount", smartTurr_StartAmount);
}

void register_items_control() {
  // Visible for its drawing: the aim lines lie on the ground, under the figures.
  eng::Kinds::add<o_items_control>("o_items_control", {.depth = 0});
}

}  // namespace battle
