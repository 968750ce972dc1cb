#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// What the fences and walls share: the life that zombies wear down.
class Barrier : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 100;

  void fields(eng::FieldVisitor& v) override;
};

class object_item_woodspike : public Barrier {
 public:
  const Placement& placement() const override;
};
class object_item_wirefence : public Barrier {
 public:
  const Placement& placement() const override;
};
class object_item_barbedfence : public Barrier {
 public:
  const Placement& placement() const override;
};
// Its install flag bears the wire fence's name.
class o_it_brick : public Barrier {
 public:
  const Placement& placement() const override;
};
class o_it_woodwall : public Barrier {
 public:
  const Placement& placement() const override;
};
class o_it_cemwall : public Barrier {
 public:
  const Placement& placement() const override;
};

void register_barriers();
void register_barrier_art();

}  // namespace items
