#pragma once

#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace eng {

// A tag for fields that hold an instance id (or noone), so that the dump shows
// them as numbers and `set` can write them.
struct IdRef {
  Id& ref;
};

// Visits the named fields of an instance (or of the globals), under the names
// the game's rules use. The scenario runner's dump and `set` go through this,
// so every rule-named field must be listed by its kind's fields().
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, double& v) = 0;
  virtual void field(std::string_view name, int& v) = 0;
  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  virtual void field(std::string_view name, IdRef v) = 0;

  void operator()(std::string_view name, double& v) { field(name, v); }
  void operator()(std::string_view name, int& v) { field(name, v); }
  void operator()(std::string_view name, bool& v) { field(name, v); }
  void operator()(std::string_view name, std::string& v) { field(name, v); }
  void operator()(std::string_view name, IdRef v) { field(name, v); }
};

// Something with named fields (the globals of a game).
class Reflectable {
 public:
  virtual ~Reflectable() = default;
  virtual void fields(FieldVisitor& v) = 0;
};

}  // namespace eng
