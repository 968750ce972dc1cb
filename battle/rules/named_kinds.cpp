/*
 * Finds instances by the name of their kind, and reads or writes their fields by the name of the
 * field. Field access works through short-lived visitors: the public function builds one with the
 * wanted name, the instance's fields() offers it each listed field in turn, and the visitor keeps
 * the match. Numeric lookups pass over strings and ids, and id lookups pass over everything else.
 */
#include "battle/rules/named_kinds.h"

#include <string>

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

// Finds one numeric field by name and reads it.
class OneField : public eng::FieldVisitor {
 public:
  explicit OneField(std::string_view name) : name_(name) {}
  bool found = false;
  double value = 0;

  void field(std::string_view n, double& v) override { visit(n, v); }
  void field(std::string_view n, int& v) override { visit(n, v); }
  // A flag reads as 1 or 0, so callers handle it like any other number.
  void field(std::string_view n, bool& v) override { visit(n, v ? 1 : 0); }
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}

 private:
  void visit(std::string_view n, double v) {
    // The first match wins; later fields of the same name are ignored.
    if (found || n != name_) return;
    found = true;
    value = v;
  }
  std::string_view name_;
};

// Writes one numeric field found by name.
class SetOneField : public eng::FieldVisitor {
 public:
  SetOneField(std::string_view name, double value) : name_(name), value_(value) {}
  bool found = false;

  void field(std::string_view n, double& v) override {
    if (take(n)) v = value_;
  }
  void field(std::string_view n, int& v) override {
    // The cast drops the fraction, so 2.9 is stored as 2 and -2.9 as -2.
    if (take(n)) v = static_cast<int>(value_);
  }
  void field(std::string_view n, bool& v) override {
    // Any nonzero value sets the flag, even 0.5, which an int field would store as 0.
    if (take(n)) v = value_ != 0;
  }
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}

 private:
  bool take(std::string_view n) {
    if (found || n != name_) return false;
    found = true;
    return true;
  }
  std::string_view name_;
  double value_;
};

// Finds one instance-id field by name.
class IdField : public eng::FieldVisitor {
 public:
  explicit IdField(std::string_view name) : name_(name) {}
  eng::Id found = eng::noone;

  void field(std::string_view, double&) override {}
  void field(std::string_view, int&) override {}
  void field(std::string_view, bool&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view n, eng::IdRef v) override {
    // There is no stop after a match here, so with two id fields of one name the last one counts.
    if (n == name_) found = v.ref;
  }

 private:
  std::string_view name_;
};

}  // namespace

bool exists_named(const eng::World& world, std::string_view kind) {
  return !world.list(eng::Kinds::find(kind)).empty();
}

eng::Instance* first_named(const eng::World& world, std::string_view kind) {
  const auto& l = world.list(eng::Kinds::find(kind));
  return l.empty() ? nullptr : l.front();
}

std::vector<eng::Instance*> all_named(const eng::World& world, std::string_view kind) {
  // The list is returned by value, so a caller can create or destroy instances while looping over
  // it without disturbing the loop itself.
  return world.list(eng::Kinds::find(kind));
}

double field_or(eng::Instance& inst, std::string_view field, double fallback) {
  OneField f(field);
  inst.fields(f);
  return f.found ? f.value : fallback;
}

bool set_field_named(eng::Instance& inst, std::string_view field, double value) {
  SetOneField f(field, value);
  inst.fields(f);
  return f.found;
}

eng::Id id_field(eng::Instance& inst, std::string_view field) {
  IdField f(field);
  inst.fields(f);
  return f.found;
}

}  // namespace battle
