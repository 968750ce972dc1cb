/*
 * Removes an instance from a cell by blanking its entry, and compacts the list when more than half
 * of it is blank.
 */
#include "engine/core/grid_cell.h"

#include <algorithm>

namespace eng {

void GridCell::remove(const Instance* in) {
  size_t at = entries_.size();
  for (size_t lo = first_, hi = entries_.size(); lo < hi; ++lo) {
    if (entries_[lo] == in) {
      at = lo;
      break;
    }
    // The check hi > lo keeps the middle entry from being tested twice.
    if (--hi > lo && entries_[hi] == in) {
      at = hi;
      break;
    }
  }
  // Not in this cell: nothing changes.
  if (at == entries_.size()) return;
  if (at + 1 == entries_.size()) {
    entries_.pop_back();
    // Empties left at the end go with it.
    while (!entries_.empty() && !entries_.back()) entries_.pop_back(), --empties_;
  } else {
    entries_[at] = nullptr;
    ++empties_;
  }
  while (first_ < entries_.size() && !entries_[first_]) ++first_;
  if (first_ >= entries_.size()) {
    entries_.clear();
    first_ = empties_ = 0;
  } else if (empties_ * 2 > entries_.size()) {
    close_up();
  }
}

void GridCell::close_up() {
  // Erasing keeps the arrival order of the rest.
  std::erase(entries_, nullptr);
  first_ = empties_ = 0;
}

}  // namespace eng
