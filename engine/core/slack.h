#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

// A list that a burst filled keeps the burst's room after it has emptied, so
// over a long game each of thousands of small lists (grid cells, timer
// buckets) would come to hold the largest burst it ever saw. Once no more
// than a quarter of its room is used, this gives the rest back, keeping room
// for twice what it holds and never less than `least`. Between two give-backs
// at least as many entries leave as are then moved, so the cost per removal
// stays constant.
template <class T>
void give_back_slack(std::vector<T>& list, std::size_t least) {
  if (list.capacity() <= least || list.size() * 4 > list.capacity()) return;
  std::vector<T> kept;
  kept.reserve(std::max(list.size() * 2, least));
  kept.assign(list.begin(), list.end());
  list.swap(kept);
}

}  // namespace eng
