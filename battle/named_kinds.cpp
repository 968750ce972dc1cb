/*
 * Reaches instances and their numeric fields by text name, so callers need not know the class.
 * Kind names become ids through eng::Kinds; field access runs the instance's own fields method
 * with a OneField visitor, which acts on a single match and reports whether there was one.
 */
#include "battle/named_kinds.h"

#include <string>

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Finds one numeric field by name and reads or writes it.
class OneField : public eng::FieldVisitor {
 public:
  OneField(std::string_view name, const double* write) : name_(name), write_(write) {}
  bool found = false;
  double value = 0;

  void field(std::string_view n, double& v) override { visit(n, v); }
  void field(std::string_view n, int& v) override {
    double d = v;
    visit(n, d);
    // A write is cut to a whole number here: writing 2.9 stores 2, although value keeps 2.9.
    v = static_cast<int>(d);
  }
  void field(std::string_view n, bool& v) override {
    double d = v ? 1 : 0;
    visit(n, d);
    v = d != 0;
  }
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}

 private:
  void visit(std::string_view n, double& v) {
    // The first match wins, so a later field of the same name is neither read nor written.
    if (found || n != name_) return;
    found = true;
    if (write_) v = *write_;
    value = v;
  }
  std::string_view name_;
  const double* write_;
};

}  // namespace

bool exists_named(const eng::World& world, std::string_view kind) {
  return !world.list(eng::Kinds::find(kind)).empty();
}

eng::Instance* first_named(const eng::World& world, std::string_view kind) {
  const auto& l = world.list(eng::Kinds::find(kind));
  return l.empty() ? nullptr : l.front();
}

bool overlaps_named(eng::World& world, const eng::Instance& self, std::string_view kind) {
  const eng::KindId k = eng::Kinds::find(kind);
  if (k == eng::kNoKind) return false;
  return world.overlapping_at(k, self, self.x, self.y) != nullptr;
}

double field_or(eng::Instance& inst, std::string_view field, double fallback) {
  OneField f(field, nullptr);
  inst.fields(f);
  // A text or id field of that name does not count as found, so it gives the fallback too.
  return f.found ? f.value : fallback;
}

bool set_field(eng::Instance& inst, std::string_view field, double value) {
  OneField f(field, &value);
  inst.fields(f);
  return f.found;
}

}  // namespace battle
