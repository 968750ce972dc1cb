#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Instance;

// The instances of one kind (and its descendants) in creation order. A fight
// removes thousands of short-lived stains and bodies from lists that hold
// thousands: erasing each at once would shift the whole list per death, so a
// removal only marks its entry, and the marked entries are dropped together
// the next time the list is read, or before the dead are freed.
class KindList {
 public:
  // The members, without the removed ones.
  const std::vector<Instance*>& members() const {
    if (removed_count_ != 0) compact();
    return members_;
  }
  void add(Instance& inst);
  // True when this is the first entry marked since the last compaction.
  bool remove(Instance& inst);
  // Drops the removed entries now; the dead may be freed after this.
  void compact() const;

 private:
  // Entries stay sorted by id, removed ones included, and removed ones are
  // still in memory until the next compaction.
  mutable std::vector<Instance*> members_;
  mutable std::vector<std::uint8_t> removed_;  // an entry's mark, kept only while any is marked
  mutable std::size_t removed_count_ = 0;
};

}  // namespace eng
