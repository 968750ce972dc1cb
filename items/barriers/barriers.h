#pragma once

#include <span>

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// A placed item with a life that zombies wear down: the fences and walls,
// the metal gate and the metal door. The rules table takes the wear.
class LifeItem : public PlacedItem<battle::o_itemscollision> {
 public:
  double life = 100;

  void fields(eng::FieldVisitor& v) override;
};

// Life is compared under a small tolerance, so that 2000 losses of 0.05
// from 100 end at 0 and 20 losses of 0.5 show the frame of exactly 90.
inline constexpr double kLifeTolerance = 1e-6;
inline bool worn_out(double life) { return life <= kLifeTolerance; }

// The damage frame for `life` by bands, each band's lower bound in turn:
// frame k while life is above bounds[k] (and at most the bound before it).
// At life 0 or below the frame is left as `current`.
double damage_frame(double life, std::span<const double> bounds, double current);

// What the six fences and walls share: the damage event (countdown timer 0,
// armed by the rules table on each frame of contact) sets the damage look
// from the life, and at life 0 the barrier breaks in grey smoke and sparks.
class Barrier : public LifeItem {
 public:
  static constexpr int kDamage = 0;

  void on_alarm(int timer) override;

 protected:
  virtual std::span<const double> bands() const = 0;
  // Before the look is set: the wood spike takes its own wear here.
  virtual void wear_itself() {}
};

// Its stakes wear it only from the front, in its own damage event, and cut
// the zombies that press on them.
class object_item_woodspike : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
  void wear_itself() override;
};
class object_item_wirefence : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
};
// Its barbs cut every zombie against it while it is pressed.
class object_item_barbedfence : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
};
// Its install flag bears the wire fence's name.
class o_it_brick : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
};
class o_it_woodwall : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
};
class o_it_cemwall : public Barrier {
 public:
  const Placement& placement() const override;

 protected:
  std::span<const double> bands() const override;
};

// The end of a worn-through barrier, gate wing or door leaf at its place:
// grey smoke drawn over everything and a burst of sparks.
void break_apart(eng::Instance& item);

void register_barriers();
void register_barrier_art();

}  // namespace items
