#include "engine/core/instance_pool.h"

#include <new>

namespace eng {
namespace {

constexpr std::size_t kGrain = 64;         // sizes are rounded up to cache lines
constexpr std::size_t kLargest = 64 * 64;  // larger ones go to the heap
constexpr std::size_t kBlockBytes = 1 << 18;

// A free place, linked to the next one to reuse.
struct FreePlace {
  FreePlace* next;
};

struct SizeClass {
  FreePlace* head = nullptr;  // reused first
  FreePlace* tail = nullptr;  // freed last
  char* fresh = nullptr;      // the unused rest of the newest block
  char* fresh_end = nullptr;
};

struct Pools {
  SizeClass classes[kLargest / kGrain + 1];
};

// Never taken down: an instance owned by a static may be freed after every
// other static has gone, and the blocks go back to the system at exit anyway.
Pools& pools() {
  static Pools* p = new Pools;
  return *p;
}

}  // namespace

// Under the address sanitizer every instance comes from the heap, so that
// reading one after it was freed is caught rather than hidden by the pool.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* InstancePool::allocate(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  Pools& p = pools();
  SizeClass& c = p.classes[rounded / kGrain];
  if (c.head) {
    FreePlace* place = c.head;
    c.head = place->next;
    if (!c.head) c.tail = nullptr;
    return place;
  }
  if (c.fresh == c.fresh_end) {
    c.fresh = static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{kGrain}));
    c.fresh_end = c.fresh + kBlockBytes / rounded * rounded;
  }
  void* out = c.fresh;
  c.fresh += rounded;
  return out;
}

void InstancePool::release(void* ptr, std::size_t size) {
  if (!ptr) return;
  if (!kPooled || size > kLargest) {
    ::operator delete(ptr);
    return;
  }
  const std::size_t rounded = (size + kGrain - 1) / kGrain * kGrain;
  SizeClass& c = pools().classes[rounded / kGrain];
  auto* place = static_cast<FreePlace*>(ptr);
  place->next = nullptr;
  if (c.tail) {
    c.tail->next = place;
  } else {
    c.head = place;
  }
  c.tail = place;
}

}  // namespace eng
