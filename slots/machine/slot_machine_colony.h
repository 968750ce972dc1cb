#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace slots {

// The slot machine standing in the colony, one of the level room's fixtures.
// A release of a finger on it opens the slot screen during the preparation
// phase, saving the game first, wherever the select ring stands; while
// another task is open it says so instead.
class o_Slotmachine_Colony : public eng::Instance {
 public:
  static constexpr int kRefusedMessage = 26;

  void on_create() override;
  void on_step() override;
  void on_release() override;
};

// The hint under the machine, shown from the first time the select ring
// reaches it. It has no behaviour of its own.
class o_SlotPressButton : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

// Whether the machine may open now: the preparation phase, no other task or
// panel up, and the HUD layout locked.
bool may_open_slot_screen(eng::World& w);

void register_slot_machine();

}  // namespace slots
