#pragma once

#include "battle/rules/role_classes.h"

namespace battle {

// Sends smoke clouds across the level from off the right of the view. The
// rules table keeps it beside the select ring.
class o_effspn1 : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// A large, slow smoke cloud drifting left. It goes once it has drifted past
// the view's left edge, so clouds do not gather off screen all day.
class o_env_smoke01 : public o_bigeffectclass {
 public:
  void on_create() override;
  void on_step() override;
};

void register_ambient_smoke();

}  // namespace battle
