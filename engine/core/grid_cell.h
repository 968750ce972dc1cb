#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Instance;

// One cell of the spatial grid: the instances binned in it, in the order
// they came. Leaving marks the entry empty instead of moving the others, and
// the empties are closed up once they are half the cell. The search for the
// one leaving starts at both ends at once: a stain fades out about when the
// stains binned before it did (near the front), and what moves leaves soon
// after it came (near the back), so a crowded cell is rarely searched far.
class GridCell {
 public:
  void add(Instance* in) { entries_.push_back(in); }
  void remove(const Instance* in);

  // Calls visit(Instance*) for each instance in the cell.
  template <class F>
  void each(F&& visit) const {
    for (std::size_t i = first_; i < entries_.size(); ++i) {
      if (Instance* in = entries_[i]) visit(in);
    }
  }
  std::size_t size() const { return entries_.size() - empties_; }

 private:
  void close_up();

  std::vector<Instance*> entries_;
  std::uint32_t first_ = 0;    // no instance before this entry
  std::uint32_t empties_ = 0;  // entries marked empty
};

}  // namespace eng
