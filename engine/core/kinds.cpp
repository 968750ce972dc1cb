/*
 * Turns each registered kind name into a dense id that indexes both the table of definitions and
 * the ancestor bits that is_a tests. The header's add checks the parent and calls add_raw, which
 * writes the definition, walks the parent chain and sets the bits. Parents therefore register
 * before their children.
 */
#include "engine/core/kinds.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace eng {
namespace {

// Looks names up as string views, so a lookup by name (which some kinds make
// every frame) allocates nothing.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
  // A deque grows at its end without moving its entries, so references returned by get stay valid
  // while more kinds register.
  std::deque<KindInfo> kinds;
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> by_name;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

KindId Kinds::add_raw(std::string name, KindId parent, KindDefaults defaults,
                      std::function<std::unique_ptr<Instance>()> make, std::uint8_t events) {
  Table& t = table();
  KindId id;
  if (auto it = t.by_name.find(name); it != t.by_name.end()) {
    id = it->second;  // registering again (tests do) replaces the definition
  } else {
    id = static_cast<KindId>(t.kinds.size());
    t.kinds.emplace_back();
    t.by_name.emplace(name, id);
  }
  KindInfo& k = t.kinds[static_cast<size_t>(id)];
  k.id = id;
  k.name = std::move(name);
  k.parent = parent;
  k.defaults = std::move(defaults);
  k.make = std::move(make);
  k.events = events;
  k.ancestors = {id};
  for (KindId p = parent; p != kNoKind; p = t.kinds[static_cast<size_t>(p)].parent) {
    k.ancestors.push_back(p);
  }
  if (ancestry_.size() < t.kinds.size()) ancestry_.resize(t.kinds.size());
  std::vector<std::uint64_t>& bits = ancestry_[static_cast<size_t>(id)];
  // A row reaches only to the word of the highest ancestor id, and is_a answers no beyond it. Kind
  // 130 with parent 3 gets 130 / 64 + 1 = 3 words, with bit 3 set in word 0 and bit 2 in word 2.
  bits.assign(
      static_cast<size_t>(*std::max_element(k.ancestors.begin(), k.ancestors.end())) / 64 + 1, 0);
  for (KindId a : k.ancestors) bits[static_cast<size_t>(a) / 64] |= std::uint64_t{1} << (a % 64);
  return id;
}

void Kinds::throw_unregistered_parent(const std::string& name) {
  throw std::logic_error("kind " + name + " is registered before its parent kind");
}

KindId Kinds::find(std::string_view name) {
  Table& t = table();
  auto it = t.by_name.find(name);
  return it == t.by_name.end() ? kNoKind : it->second;
}

// An id outside the table throws std::out_of_range.
const KindInfo& Kinds::get(KindId id) { return table().kinds.at(static_cast<size_t>(id)); }

int Kinds::count() { return static_cast<int>(table().kinds.size()); }

}  // namespace eng
