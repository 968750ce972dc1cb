#pragma once

#include "engine/core/instance.h"

namespace battle {

// Stand-ins for the kinds of the subsystems above the battle that the level
// must find, open or close: the inventory's INV button, the store's button and
// trade screen, the slot machine's screen and the pause menu. Each owning
// subsystem derives its kind from the stand-in and binds the two with
// eng::Kinds::bind when it registers, so the battle reaches them by type
// without including their headers. A stand-in holds only what the battle
// reads or resets; the behaviour stays with the kind.

// The INV button (`inv_clicked` 1 while the inventory is open).
class InvButton : public eng::Instance {
 public:
  static constexpr double kViewX = 736, kViewY = 496;  // its place on the HUD

  double inv_clicked = 0;  // 1 while the inventory is open
  double page = 0;         // the page shown, 0 to 6, kept while closed
  double pboxpress = 0;    // the press protocol's state, 0 to 3
};

// The STORE button, there only in the preparation phase.
class StoreButton : public eng::Instance {
 public:
  static constexpr double kViewX = 504, kViewY = 496;  // its place on the HUD
};

// Screens over the level: each is open exactly while its instance exists.
class TradeScreen : public eng::Instance {};
class SlotScreen : public eng::Instance {};
class PauseMenu : public eng::Instance {};

}  // namespace battle
