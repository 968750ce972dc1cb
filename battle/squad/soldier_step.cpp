/*
 * Puts a soldier's record in order and mirrors the selected soldier's weapon on the HUD. Empty
 * weapons are changed first, so the switches show the replacement in the same step, and selected
 * is refreshed before the test that decides whether they are touched.
 */
#include "battle/squad/soldier_step.h"

#include "battle/hud/hud_switches.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Every count it visits below zero is set to zero.
class ClampAtZero : public eng::FieldVisitor {
 public:
  void field(std::string_view, double& v) override {
    if (v < 0) v = 0;
  }
  void field(std::string_view, int& v) override {
    if (v < 0) v = 0;
  }
  void field(std::string_view, bool&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}
};

void show(eng::Instance* sw, double frame) {
  if (sw && sw->image_index != frame) sw->image_index = frame;
}

// The switches show the weapon in the selected soldier's hand; frame 3 (no
// main weapon) wins over a main weapon's flag.
void sync_switches(eng::World& w, const object_sol_idle& s) {
  object_weap_switch* main = w.first<object_weap_switch>();
  object_hgun_switch* handgun = w.first<object_hgun_switch>();
  object_knife_switch* knife = w.first<object_knife_switch>();
  // -1 stands for no flag set, which leaves the main switch on its old frame. Later tests
  // overwrite earlier ones.
  double frame = -1;
  if (s.machgunselect == 1) frame = 0;
  if (s.shotgunselect == 1) frame = 1;
  if (s.sniperselect == 1) frame = 2;
  if (s.noweapselected == 1) frame = 3;
  if (frame >= 0) show(main, frame);
  if (s.handgunselect == 1 && handgun && handgun->image_index != 1) {
    show(handgun, 1);
    show(knife, 0);
  }
  if (s.knifeselect == 1 && knife && knife->image_index != 1) {
    show(knife, 1);
    show(handgun, 0);
  }
}

}  // namespace

void put_away_empty_weapons(object_sol_idle& s) {
  // Each rule hands on without looking at the next gun's rounds, because the next rule does. With
  // every gun empty, one call runs from the machine gun down to the knife, which works only in
  // this order.
  if (s.machgunselect == 1 && s.machineammo <= 0) {
    s.machgunselect = 0;
    s.shotgunselect = 1;
  }
  if (s.shotgunselect == 1 && s.shotgunammo <= 0) {
    s.machgunselect = 0;
    s.shotgunselect = 0;
    s.sniperselect = 1;
  }
  if (s.sniperselect == 1 && s.sniperammo <= 0) {
    s.machgunselect = s.shotgunselect = s.sniperselect = 0;
    // A soldier who came here from the rifle or shotgun may still have rounds for an earlier gun,
    // so those are tried before the handgun.
    if (s.machineammo > 0) {
      s.machgunselect = 1;
    } else if (s.shotgunammo > 0) {
      s.shotgunselect = 1;
    } else {
      s.noweapselected = 1;
      s.handgunselect = 1;
    }
  }
  // An empty handgun leads straight to the knife, even if a main weapon still has rounds.
  if (s.handgunselect == 1 && s.handgunammo <= 0) {
    s.machgunselect = s.shotgunselect = s.sniperselect = s.handgunselect = 0;
    s.knifeselect = 1;
    s.noweapselected = 1;
  }
}

void soldier_own_step(object_sol_idle& s) {
  eng::World& w = s.world();
  put_away_empty_weapons(s);
  s.selected = w.at_point<object_selectring>(s.x, s.y) ? 1 : 0;
  ClampAtZero clamp;
  s.visit_counts(clamp);
  if (s.cash < 0) s.cash = 0;
  if (s.selected == 1) sync_switches(w, s);
}

}  // namespace battle
