#include "engine/core/kind_list.h"

#include <algorithm>

#include "engine/core/instance.h"

namespace eng {
namespace {

bool by_id(const Instance* a, const Instance* b) { return a->id() < b->id(); }

}  // namespace

void KindList::add(Instance& inst) {
  if (members_.empty() || members_.back()->id() < inst.id()) {
    members_.push_back(&inst);
    if (removed_count_ != 0) removed_.push_back(0);
    return;
  }
  // Only a kind change or a reactivation brings back an instance that is
  // not the newest; the list is compacted first, so an entry of it that is
  // still marked removed is never beside its live one.
  compact();
  members_.insert(std::lower_bound(members_.begin(), members_.end(), &inst, by_id), &inst);
}

bool KindList::remove(Instance& inst) {
  const auto it = std::lower_bound(members_.begin(), members_.end(), &inst, by_id);
  if (it == members_.end() || *it != &inst) return false;
  const bool first = removed_count_ == 0;
  if (first) removed_.assign(members_.size(), 0);
  auto& mark = removed_[static_cast<size_t>(it - members_.begin())];
  if (mark != 0) return false;
  mark = 1;
  ++removed_count_;
  return first;
}

void KindList::compact() const {
  if (removed_count_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < members_.size(); ++r) {
    if (removed_[r] == 0) members_[w++] = members_[r];
  }
  members_.resize(w);
  removed_.clear();
  removed_count_ = 0;
}

}  // namespace eng
