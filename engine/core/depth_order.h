#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Instance;

// Puts instances (given in creation order) in drawing order: higher depth
// first, ties kept in creation order. A frame holds thousands of instances
// but only a few distinct depths, so they are counted into one bucket per
// depth instead of being sorted; with many distinct depths it falls back on a
// stable sort. Keeps its buffers from frame to frame.
class DepthOrder {
 public:
  void sort(std::vector<Instance*>& order);
  // The same, with each instance's depth already read (depths[i] is that of
  // order[i]): the caller has the instance at hand while collecting it, and
  // the sort then never goes back to thousands of instances in memory.
  void sort(std::vector<Instance*>& order, const std::vector<int>& depths);

 private:
  static constexpr int kSlots = 128;  // hash slots for distinct depths
  static constexpr int kMaxBuckets = 64;
  struct Bucket {
    int depth;
    int count;
  };
  std::vector<std::int8_t> slot_of_;  // per instance, its bucket
  std::vector<Bucket> buckets_;
  std::vector<Instance*> scratch_;
  std::vector<int> depths_;
};

}  // namespace eng
