#include "battle/squad/soldier.h"

#include <array>

#include "battle/effects/effects.h"
#include "battle/rules/outer_services.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier_fire.h"
#include "battle/squad/soldier_step.h"
#include "battle/squad/squad_orders.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {

void object_sol_idle::on_create() {
  image_index = 0;
  image_speed = 0;
  image_angle = 90;
  Individual_ID = world().random().real(100, 200);
  solnum = 0;
  if (const o_changesol* sw = world().first<o_changesol>()) solnum = first_free_number(*sw);
}

// The first number whose slot of the switch has held no soldier since the
// room began (slots are never cleared, so a dead soldier's number stays
// taken) and that no soldier has: the switch fills its slots only once a
// zombie has come, and a soldier made before that must not share a number.
// With every slot once held, the first number no soldier has, so that each
// soldier keeps one the switch can reach.
int object_sol_idle::first_free_number(const o_changesol& sw) const {
  std::array<bool, o_changesol::kSlots + 1> had{};
  for (const object_sol_idle* s : world().all<object_sol_idle>()) {
    if (s != this && s->solnum >= 1 && s->solnum <= o_changesol::kSlots) {
      had[static_cast<size_t>(s->solnum)] = true;
    }
  }
  for (int k = 0; k < o_changesol::kSlots; ++k) {
    if (sw.slot(k) == 0 && !had[static_cast<size_t>(k + 1)]) return k + 1;
  }
  for (int n = 1; n <= o_changesol::kSlots; ++n) {
    if (!had[static_cast<size_t>(n)]) return n;
  }
  return 0;
}

// His own upkeep first; the squad's behaviour by command follows it.
void object_sol_idle::on_step() {
  soldier_own_step(*this);
  squad_step(*this);
}

// Timer 0 fires; timer 4 places (the inventory's part). The dust timer: a
// walking soldier kicks up a puff every 30 or 60 frames; standing still, he
// lets the timer rest until he walks again.
void object_sol_idle::on_alarm(int timer) {
  if (timer == 0) {
    fire_timer(*this);
    return;
  }
  if (timer == 4) {
    run_placement_timer(*this);
    return;
  }
  if (timer != 3 || speed() <= 0) return;
  world().create<o_buls01>(x, y);
  alarm[3] = static_cast<int>(world().random().choose({30, 60}));
}

void object_sol_idle::fields(eng::FieldVisitor& v) {
  o_solcoll::fields(v);
  v("solnum", solnum);
  v("Individual_ID", Individual_ID);
  v("selected", selected);
  v("life", life);
  v("cash", cash);
  v("movefront", movefront);
  v("moveback", moveback);
  v("machgunselect", machgunselect);
  v("shotgunselect", shotgunselect);
  v("sniperselect", sniperselect);
  v("handgunselect", handgunselect);
  v("knifeselect", knifeselect);
  v("noweapselected", noweapselected);
  visit_counts(v);
  visit_latches(v);
}

void object_sol_idle::visit_counts(eng::FieldVisitor& v) {
  v("mine", mine);
  v("minimine", minimine);
  v("tripwire", tripwire);
  v("claymore", claymore);
  v("mininuke", mininuke);
  v("fremine", fremine);
  v("poimine", poimine);
  v("blamine", blamine);
  v("firmine", firmine);
  v("woodspike", woodspike);
  v("wirefence", wirefence);
  v("barbedfence", barbedfence);
  v("brick", brick);
  v("wowall", wowall);
  v("cemwall", cemwall);
  v("metgate", metgate);
  v("metdoor", metdoor);
  v("turrent", turrent);
  v("spiketurrent", spiketurrent);
  v("arrowturrent", arrowturrent);
  v("homingturrent", homingturrent);
  v("minturr", minturr);
  v("lazturr", lazturr);
  v("fireturr", fireturr);
  v("poiturr", poiturr);
  v("smaturr", smaturr);
  v("gas", gas);
  v("c4", c4);
  v("time_c4", time_c4);
  v("domi_c4", domi_c4);
  v("exp_shoot", exp_shoot);
  v("sti_bomb", sti_bomb);
  v("firework", firework);
  v("lav_bomb", lav_bomb);
  v("dem_stick", dem_stick);
  v("dem_deton", dem_deton);
  v("dem_wire", dem_wire);
  v("gunpow", gunpow);
  v("droidbug", droidbug);
  v("turr_bug", turr_bug);
  v("med_bot", med_bot);
  v("gua_bot", gua_bot);
  v("sawfan", sawfan);
  v("recruitticket", recruitticket);
  v("wrench", wrench);
  v("machineammo", machineammo);
  v("shotgunammo", shotgunammo);
  v("sniperammo", sniperammo);
  v("handgunammo", handgunammo);
  v("grenade", grenade);
  v("healthitem", healthitem);
}

void object_sol_idle::visit_latches(eng::FieldVisitor& v) {
  v("minemade", minemade);
  v("m_minemade", m_minemade);
  v("t_wiremade", t_wiremade);
  v("claymoremade", claymoremade);
  v("m_nukesmade", m_nukesmade);
  v("m_freezeMade", m_freezeMade);
  v("m_poisMade", m_poisMade);
  v("m_bladeMade", m_bladeMade);
  v("m_fireMade", m_fireMade);
  v("w_spikemade", w_spikemade);
  v("w_fencemade", w_fencemade);
  v("b_fencemade", b_fencemade);
  v("brickmade", brickmade);
  v("wwallmade", wwallmade);
  v("cemwallmade", cemwallmade);
  v("mgatemade", mgatemade);
  v("mdoormade", mdoormade);
  v("turrentmade", turrentmade);
  v("s_turrentmade", s_turrentmade);
  v("a_turrentmade", a_turrentmade);
  v("h_turrentmade", h_turrentmade);
  v("mini_turrmade", mini_turrmade);
  v("laz_turrmade", laz_turrmade);
  v("fir_turrmade", fir_turrmade);
  v("poi_turrmade", poi_turrmade);
  v("sma_turrmade", sma_turrmade);
  v("gasmade", gasmade);
  v("c4made", c4made);
  v("timerc4made", timerc4made);
  v("domc4made", domc4made);
  v("expshmade", expshmade);
  v("stickbmade", stickbmade);
  v("firerocketmade", firerocketmade);
  v("lavbombmade", lavbombmade);
  v("demostickmade", demostickmade);
  v("demodetonmade", demodetonmade);
  v("demowiremade", demowiremade);
  v("gunpowmade", gunpowmade);
  v("d_bugmade", d_bugmade);
  v("tbugmade", tbugmade);
  v("medicmade", medicmade);
  v("guardbotmade", guardbotmade);
  v("sawfanmade", sawfanmade);
  v("r_tickmade", r_tickmade);
  v("wrenchmade", wrenchmade);
  v("mach_ammomade", mach_ammomade);
  v("shot_ammomade", shot_ammomade);
  v("snip_ammomade", snip_ammomade);
  v("hand_ammomade", hand_ammomade);
  v("gren_amountmade", gren_amountmade);
  v("heal_amountmade", heal_amountmade);
  v("cash_amountmade", cash_amountmade);
}

void register_soldier() {
  eng::Kinds::add<object_sol_idle, o_solcoll>(
      "object_sol_idle", {.sprite = soldier_sprite::kIdle, .mask = "s_sol_mask", .depth = -16});
}

object_sol_idle* selected_soldier(eng::World& w) {
  for (object_sol_idle* s : w.all<object_sol_idle>()) {
    if (s->selected == 1) return s;
  }
  return nullptr;
}

}  // namespace battle
