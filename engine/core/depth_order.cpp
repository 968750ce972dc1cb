/*
 * Sorts with a count per depth instead of comparing instances. One pass finds each instance's
 * bucket through a small open-addressed hash table and counts it; the buckets are then ranked by
 * depth and given start positions, and a second pass drops each instance into its place. The
 * one-argument sort only gathers the depths first.
 */
#include "engine/core/depth_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/instance.h"

namespace eng {
namespace {

// Many distinct depths: a plain stable sort of (depth, instance) pairs.
void stable_sort_by(std::vector<Instance*>& order, const std::vector<int>& depths) {
  std::vector<std::pair<int, Instance*>> pairs(order.size());
  for (size_t i = 0; i < order.size(); ++i) pairs[i] = {depths[i], order[i]};
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < order.size(); ++i) order[i] = pairs[i].second;
}

}  // namespace

void DepthOrder::sort(std::vector<Instance*>& order) {
  depths_.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) depths_[i] = order[i]->depth;
  sort(order, depths_);
}

void DepthOrder::sort(std::vector<Instance*>& order, const std::vector<int>& depths) {
  std::array<std::int8_t, kSlots> table;
  table.fill(-1);
  buckets_.clear();
  slot_of_.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    const int d = depths[i];
    auto h = static_cast<unsigned>(d) * 2654435761u >> 25;  // 7 bits
    // Ends because at most kMaxBuckets of the kSlots slots are ever taken, so a free one turns up.
    while (table[h] >= 0 && buckets_[static_cast<size_t>(table[h])].depth != d) {
      h = (h + 1) % kSlots;
    }
    if (table[h] < 0) {
      // Nothing has been moved yet, so the fallback can start afresh from the same order.
      if (static_cast<int>(buckets_.size()) == kMaxBuckets) {
        stable_sort_by(order, depths);
        return;
      }
      table[h] = static_cast<std::int8_t>(buckets_.size());
      buckets_.push_back({d, 0});
    }
    slot_of_[i] = table[h];
    ++buckets_[static_cast<size_t>(table[h])].count;
  }
  // Start of each bucket in the output: deeper buckets first.
  std::array<int, kMaxBuckets> rank{}, start{};
  for (size_t b = 0; b < buckets_.size(); ++b) rank[b] = static_cast<int>(b);
  std::sort(rank.begin(), rank.begin() + static_cast<std::ptrdiff_t>(buckets_.size()),
            [this](int a, int b) {
              return buckets_[static_cast<size_t>(a)].depth >
                     buckets_[static_cast<size_t>(b)].depth;
            });
  // With three instances at depth 0 and two at depth 10, depth 10 starts at 0 and depth 0 at 2.
  int at = 0;
  for (size_t r = 0; r < buckets_.size(); ++r) {
    const auto b = static_cast<size_t>(rank[r]);
    start[b] = at;
    at += buckets_[b].count;
  }
  scratch_.resize(order.size());
  // Going through the input in order keeps ties in creation order.
  for (size_t i = 0; i < order.size(); ++i) {
    scratch_[static_cast<size_t>(start[static_cast<size_t>(slot_of_[i])]++)] = order[i];
  }
  // The old array becomes the scratch space of the next call.
  order.swap(scratch_);
}

}  // namespace eng
