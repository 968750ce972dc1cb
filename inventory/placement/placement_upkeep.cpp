// The panel's per-frame work on a placement. While a kind is selected the
// placement buttons stand exactly while the held ghost is on a free spot: for
// each kind they are made (show) and then taken away again over a blocker
// (hold), in one step, so over a blocked spot they are never drawn. While
// nothing is selected the buttons go and the selected soldier's latches are
// held at 0.

#include <array>
#include <string_view>
#include <vector>

#include "battle/rules/globals.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/inv_frame.h"
#include "inventory/placement/placement_buttons.h"
#include "inventory/placement/placement_scripts.h"
#include "items/common/placeable.h"

namespace inventory {
namespace {

constexpr int kTintTimer = 6;
constexpr int kLinked = 1, kBurning = 2;

// Kinds of the demolition set that a wire links to.
std::vector<eng::KindId> chain_kinds(bool with_rocket) {
  std::vector<eng::KindId> out;
  for (const char* name : {"object_it_DemoWire", "object_it_gas", "object_it_DemoDetonator",
                           "object_it_DemoStick", "object_it_ExpShooter", "object_it_GunPowder"}) {
    if (const eng::KindId k = eng::Kinds::find(name); k != eng::kNoKind) out.push_back(k);
  }
  if (with_rocket) {
    if (const eng::KindId k = eng::Kinds::find("object_it_FireRocket"); k != eng::kNoKind) {
      out.push_back(k);
    }
  }
  return out;
}

// Each wire that is not burning shows whether it touches another wire or a
// chain item (ghosts count like placed items).
void link_wires(eng::World& w, bool with_rocket) {
  const eng::KindId wire = eng::Kinds::find("object_it_DemoWire");
  if (wire == eng::kNoKind) return;
  static const std::vector<eng::KindId> all = chain_kinds(true), no_rocket = chain_kinds(false);
  const std::vector<eng::KindId>& kinds = with_rocket ? all : no_rocket;
  for (eng::Instance* in : std::vector<eng::Instance*>(w.list(wire))) {
    if (!in->alive() || in->image_index == kBurning) continue;
    bool linked = false;
    for (eng::KindId k : kinds) {
      if (w.overlapping_at(k, *in, in->x, in->y)) {
        linked = true;
        break;
      }
    }
    in->image_index = linked ? kLinked : 0;
  }
}

bool links_when_lit(std::string_view kind) {
  return kind == "ExploShooter" || kind == "FireRocket" || kind == "DemoStick" ||
         kind == "DemoDetonator" || kind == "DemoWire" || kind == "Gunpowder";
}

void show(eng::World& w, const ItemKind& k, bool lit, bool has_object) {
  const std::string_view name = k.name;
  if (!lit || !(has_object || name == "RecruitTicket")) return;
  if (has_object && links_when_lit(name)) link_wires(w, true);
  w.each<battle::object_sol_idle>([&](battle::object_sol_idle& s) {
    if (s.selected != 1 || k.count_of(s) < k.unit) return;
    if (name != "Gas") scr_SecOptions_Destroy(w);
    scr_Prim_Sec_Buttons_Create(w);
  });
}

void hold(eng::World& w, const ItemKind& k, eng::KindId object) {
  if (!w.exists<o_cancelitem>()) return;
  const bool gas = std::string_view(k.name) == "Gas";
  for (eng::Instance* in : std::vector<eng::Instance*>(w.list(object))) {
    const items::Placeable* p = items::placeable(*in);
    if (!in->alive() || !p || p->placed != 0) continue;
    if (in->alarm[kTintTimer] < 0) in->alarm[kTintTimer] = 1;
    scr_SecOptions_Destroy(w);
    if (gas) link_wires(w, false);
    scr_Prim_Sec_Buttons_Destroy(*in);
  }
}

}  // namespace

void placement_upkeep(object_inv_frame& panel) {
  eng::World& w = panel.world();
  if (battle::globals(w).itemselected == 1) {
    const ItemKind* lit = lit_kind(w);
    for (const ItemKind& k : item_kinds()) {
      if (k.thrown) continue;
      const eng::KindId object = k.object_kind();
      const bool has_object = object != eng::kNoKind && !w.list(object).empty();
      show(w, k, &k == lit, has_object);
      if (has_object) hold(w, k, object);
    }
  }
}

void end_selection(object_inv_frame& panel) {
  eng::World& w = panel.world();
  if (battle::globals(w).itemselected == 1) return;
  if (w.exists<object_placebtn>()) remove_placement_buttons(w);
  w.each<battle::object_sol_idle>([](battle::object_sol_idle& s) {
    if (s.selected != 1) return;
    for (const ItemKind& k : item_kinds()) k.latch_of(s) = 0;
  });
}

}  // namespace inventory
