#include "inventory/marker/touch_marker.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/options/option_buttons.h"
#include "inventory/options/option_items.h"
#include "inventory/placement/placement_scripts.h"

namespace inventory {
namespace {

constexpr double kGrowth = 0.1;
constexpr double kGrownAt = 0.5;  // the last step that still grows
constexpr eng::Colour kGreen = 65280;

bool lit_button(eng::World& w, std::string_view kind) {
  for (eng::Instance* b : battle::all_named(w, kind)) {
    if (std::lround(b->image_index) == 1) return true;
  }
  return false;
}

// Of two sets of buttons made on one frame only the newest marker's stay.
void drop_older_buttons(eng::World& w, eng::Id newest_marker) {
  for (const char* kind : {"o_take", "o_repair", "o_destroy"}) {
    for (eng::Instance* b : battle::all_named(w, kind)) {
      if (b->id() < newest_marker) b->destroy();
    }
  }
}

// A value as the game writes it: whole numbers plain, others to two places.
std::string as_text(double v, bool rounded) {
  if (rounded) return std::to_string(static_cast<long long>(std::floor(v)));
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

struct Shown {
  std::string text;
  double above;
  double scale = 1;
};

// What the marker writes for an item of kind `k` at its position, if any.
bool value_of(eng::World& w, const ItemKind& k, const eng::Instance& marker, Shown& out) {
  const std::string_view name = k.name;
  if (is_rotating_turret(name)) {
    eng::Instance* body = item_at(w, k, marker.x, marker.y);
    eng::Instance* head = body ? turret_head(w, k, *body) : nullptr;
    if (!head) return false;
    out = {as_text(head_rounds(k, *head), false), 60};
    return true;
  }
  eng::Instance* item = item_at(w, k, marker.x, marker.y);
  if (!item) {
    // The bots get no marker of their own but show when one lies on them.
    const eng::KindId bot = eng::Kinds::find(k.placed_object);
    if (bot == eng::kNoKind || !(name == "TurretBot" || name == "MedicBot" || name == "GuardBot")) {
      return false;
    }
    item = w.at_point(bot, marker.x, marker.y, nullptr);
    if (!item) return false;
  }
  if (is_barrier(name) || is_metal(name)) {
    out = {as_text(battle::field_or(*item, "life", 0), true), 60};
  } else if (is_fixed_turret(name)) {
    out = {as_text(fixed_turret_rounds(k, *item), true), 50};
  } else if (name == "ExploShooter" || name == "SawFan") {
    out = {as_text(battle::field_or(*item, "life", 0), true), 50};
  } else if (name == "TimerC4") {
    out = {as_text(battle::field_or(*item, "TimerAmount", 0), false), 50, 2};
  } else if (name == "DroidBug" || name == "TurretBot" || name == "MedicBot" ||
             name == "GuardBot") {
    out = {as_text(battle::field_or(*item, "ammo", 0), true), 50};
  } else {
    return false;
  }
  return true;
}

}  // namespace

// A world without the INV button (a bare field of placed items) has no
// inventory to close.
bool inventory_closed(eng::World& w) {
  const battle::InvButton* inv = w.first<battle::InvButton>();
  return inv && inv->inv_clicked == 0;
}

void o_touchitem::on_create() {
  image_index = 0;
  image_speed = 0;
  image_xscale = image_yscale = 0;
  alarm[0] = 1;
}

void o_touchitem::on_alarm(int timer) {
  if (timer != 0 || image_xscale > kGrownAt + 1e-9) return;
  image_xscale += kGrowth;
  image_yscale += kGrowth;
  alarm[0] = 1;
}

void o_touchitem::on_step() {
  eng::World& w = world();
  if (inventory_closed(w) || lit_button(w, "o_destroy") || lit_button(w, "o_take")) {
    scr_SecOptions_Destroy(w);
    destroy();
    return;
  }
  if (w.count<o_touchitem>() > 1) {
    eng::Id newest = id();
    w.each<o_touchitem>([&](o_touchitem& m) { newest = std::max(newest, m.id()); });
    drop_older_buttons(w, newest);
    destroy();
    return;
  }
  // An item that blew up, wore out or drove off takes its options with it.
  if (marked != eng::noone && !w.get(marked)) scr_SecOptions_Destroy(w);
}

void o_touchitem::on_draw(eng::Draw& d) {
  draw_self(d);
  eng::World& w = world();
  d.set_font("font_ammo");
  d.set_colour(kGreen);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  for (const ItemKind& k : item_kinds()) {
    Shown s;
    if (!value_of(w, k, *this, s)) continue;
    if (s.scale == 1) {
      d.text(x, y - s.above, s.text);
    } else {
      d.text_transformed(x, y - s.above, s.text, s.scale, s.scale, 0);
    }
  }
  d.set_halign(eng::HAlign::kLeft);
  d.set_colour(eng::c_white);
}

void o_touchitem::fields(eng::FieldVisitor& v) {
  eng::Instance::fields(v);
  v("marked", eng::IdRef{marked});
}

void register_touch_marker() {
  eng::Kinds::add<o_touchitem>("o_touchitem", {.sprite = "s_touchitem", .depth = -40});
}

}  // namespace inventory
