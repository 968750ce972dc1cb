#pragma once

#include "inventory/panel/hold_button.h"

namespace inventory {

// The column to the left of the inventory while a ghost stands free: CANCEL
// on top, PLACE below, a middle piece between them. The panel makes and
// removes the three together; each also goes when the inventory closes.

// CANCEL: ends the selection 5 frames after its press; the ghost then
// removes itself.
class o_cancelitem : public HoldButton {
 public:
  static constexpr double kViewX = 610, kViewY = 70;

 protected:
  double view_x() const override { return kViewX; }
  double view_y() const override { return kViewY; }
  void act() override;
  void finish() override;
  bool drawn() const override;
  const char* caption() const override { return "CANCEL"; }
};

// PLACE: commits the ghost where it stands, takes the kind's placement unit
// from the selected soldier and ends the selection 5 frames later. One press
// commits once: a second check finds frame 1.
class object_placebtn : public HoldButton {
 public:
  static constexpr double kViewX = 610, kViewY = 200;

 protected:
  double view_x() const override { return kViewX; }
  double view_y() const override { return kViewY; }
  bool may_act() override;
  void act() override;
  void finish() override;
  bool drawn() const override;
  const char* caption() const override { return "PLACE"; }
};

// The middle piece: a label without action.
class o_plcenter : public eng::Instance {
 public:
  static constexpr double kViewX = 610, kViewY = 135;

  void on_step() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// PLACE's commit: every ghost of a placeable kind becomes placed and the
// kind's latch is cleared on every soldier; the lit cell goes dark and its
// placement unit leaves the selected soldier's count.
void commit_placement(eng::World& w);

void register_placement_buttons();

}  // namespace inventory
