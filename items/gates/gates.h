#pragma once

#include "items/barriers/barriers.h"

namespace items {

// The metal gate and the metal door: barriers that stand far ahead of the
// ring and are touched by standing on them. Their wings and leaf, which
// open and close, come with their own rules; until then the gate and door
// stand closed and still.
class o_it_metgate : public Barrier {
 public:
  const Placement& placement() const override;
};
class o_it_metdoor : public Barrier {
 public:
  const Placement& placement() const override;
};

void register_gates();
void register_gate_art();

}  // namespace items
