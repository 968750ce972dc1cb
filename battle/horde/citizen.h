#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

// A citizen of the colony: stands still, is never chased, and is the
// colony's reserve of soldiers (recruiting, and the ring when no soldier is
// left).
class o_man_idle : public o_npccoll {
 public:
  double life = 100;  // nothing in play lowers it
  double recruit = 0;

  void on_create() override;
  void fields(eng::FieldVisitor& v) override;
};

void register_citizens();

}  // namespace battle
