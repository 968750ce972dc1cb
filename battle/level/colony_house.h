#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

// The colony house's sliding door. Closed where it was placed; open, it
// slides 180 pixels left behind the wall, 10 pixels a frame. Its state is not
// saved: every visit of the level starts with it shut. Like every door it is
// solid while anything stands near it (the rules table's pass).
class object_colonydoor : public o_doorcoll {
 public:
  static constexpr double kSlide = 180, kSlideStep = 10;

  double doorclosed = 1;  // 1 closed, 0 open

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

 private:
  // The select ring overlaps the door's shape at (px, py) moved 20 pixels up
  // or down: the soldier stands at the door.
  bool ring_at(double px, double py) const;
};

// The button that opens and shuts the door, beside it while the selected
// soldier stands there. Frame 0 (open it) while the door is shut or closing,
// 1 (shut it) while it is open or opening.
class object_coldoorask : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_press() override;
};

// The roof over the house: it fades away while a soldier is under it and
// comes back when he leaves. Its alpha stays between 0 and 1, so a long stay
// does not delay its return.
class o_colroof01 : public eng::Instance {
 public:
  void on_step() override;
};

// The fenced area that opens in a later version: stepping on it says so.
class o_notavailyet : public eng::Instance {
 public:
  void on_step() override;
};

void register_colony_house();

}  // namespace battle
