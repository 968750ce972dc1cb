#pragma once

#include <cstddef>

namespace eng {

// Where instances live. A fight makes and ends thousands of short-lived
// stains, bodies and pieces, and the frame's passes walk them in creation
// order; from the general heap they end up scattered, and every pass waits
// on memory for each. Here each size of instance, rounded up to whole cache
// lines, has its own line-aligned blocks, and freed places are reused in the
// order they were freed (a queue, not a stack): the oldest die first and the
// new take their places in turn, so creation order stays close to address
// order and the passes walk memory mostly forwards.
// Used from the game's one thread only.
class InstancePool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* p, std::size_t size);
};

}  // namespace eng
