#pragma once

// The inventory open in a new game's preparation phase, with placed items
// set down under the select ring and the option buttons pressed by the
// first finger at their places on the view.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/popup.h"
#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "inventory/inventory_fixture.h"

namespace options_test {

using inventory::ItemKind;

// Where the options stand on the view.
inline constexpr double kTakeX = 575, kTakeY = 165;
inline constexpr double kRepairX = 575, kRepairY = 230;
inline constexpr double kDestroyX = 640, kDestroyY = 230;
inline constexpr double kOpenX = 575, kOpenY = 100;
inline constexpr double kRecruitX = 610, kRecruitY = 50;

// Parts of other families that the options act on. Where a family is not in
// the game yet a test gives its kind a stand-in with the fields the options
// read; the family's own kind replaces it once registered.
class StandIn : public eng::Instance {
 public:
  // Each stand-in kind's fields and their values at creation.
  static std::map<std::string, std::vector<std::pair<std::string, double>>>& declared() {
    static std::map<std::string, std::vector<std::pair<std::string, double>>> d;
    return d;
  }
  std::map<std::string, double> values;
  eng::Id parent = eng::noone;
  void on_create() override {
    for (const auto& [name, value] : declared()[kind_name()]) values[name] = value;
  }
  void on_draw(eng::Draw&) override {}
  void fields(eng::FieldVisitor& v) override {
    eng::Instance::fields(v);
    for (auto& [name, value] : values) v(name, value);
    v("parent", eng::IdRef{parent});
  }
};
inline void stand_in(const char* kind, std::vector<std::pair<std::string, double>> fields = {}) {
  if (eng::Kinds::find(kind) != eng::kNoKind) return;
  StandIn::declared()[kind] = std::move(fields);
  eng::Kinds::add<StandIn>(kind, {.sprite = "s_touchitem"});
}

class Options : public inventory_test::Inventory {
 protected:
  void SetUp() override {
    Inventory::SetUp();
    if (HasFatalFailure()) return;
    ring()->image_angle = 90;
  }

  // A committed item of `kind` right under the select ring (or `dx`, `dy`
  // off it), with its fields set; null (and the test skipped) when the kind
  // or one of the fields is not in the game.
  eng::Instance* put(const char* object, std::vector<std::pair<const char*, double>> fields = {},
                     double dx = 0, double dy = 0) {
    const eng::KindId k = eng::Kinds::find(object);
    if (k == eng::kNoKind) return nullptr;
    eng::Instance* in = w().create(k, ring()->x + dx, ring()->y + dy);
    for (const auto& [name, value] : fields) {
      if (!battle::set_field_named(*in, name, value)) {
        missing_ = std::string(object) + "." + name;
        in->destroy();
        return nullptr;
      }
    }
    return in;
  }
  // The same for an item kind of the table: placed and installed.
  eng::Instance* place(const ItemKind& k, std::vector<std::pair<const char*, double>> fields = {},
                       double dx = 0, double dy = 0) {
    fields.insert(fields.begin(), {"placed", 1});
    fields.insert(fields.begin() + 1, {k.install_flag, 1});
    return put(k.placed_object, std::move(fields), dx, dy);
  }
  std::string missing_;

  // A press of the first finger on a button, then a frame with it lifted.
  void press_button(double vx, double vy) {
    down(0, vx, vy);
    step();
    up(0);
    step();
  }

  eng::Instance* marker() { return battle::first_named(w(), "o_touchitem"); }
  int markers() { return static_cast<int>(battle::all_named(w(), "o_touchitem").size()); }
  bool shown(const char* button) { return battle::exists_named(w(), button); }
  // The buttons standing, in the order TAKE, REPAIR, DESTROY, OPEN, RECRUIT.
  std::string offered() {
    std::string out;
    for (const auto& [kind, text] : {std::pair{"o_take", "TAKE"},
                                     {"o_repair", "REPAIR"},
                                     {"o_destroy", "DESTROY"},
                                     {"o_open", "OPEN"},
                                     {"o_recruit", "RECRUIT"}}) {
      for (size_t i = 0; i < battle::all_named(w(), kind).size(); ++i) {
        out += out.empty() ? "" : " ";
        out += text;
      }
    }
    return out;
  }
  int popup() {
    const battle::o_popup* p = w().first<battle::o_popup>();
    return p ? static_cast<int>(p->popmessage) : 0;
  }
  void clear_popups() {
    w().each<battle::o_popup>([](battle::o_popup& p) { p.destroy(); });
  }
};

}  // namespace options_test
