#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace eng {
class World;
}

namespace battle {

// The select ring: sits on the selected soldier, who is whichever soldier's
// mask contains the ring's position. It copies him at the end of every frame;
// when he is gone it moves to the first soldier, and with no soldier left it
// moves to a citizen and makes him a soldier.
class object_selectring : public eng::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
};

// The soldier switch on the HUD: a tap searches the slot numbers upward from
// the one it stands at and puts a new ring on the first soldier of the next
// number. Slot k holds the soldier last seen with number k; slots are never
// cleared while the room lasts, so a new soldier takes the lowest number no
// soldier has had.
class o_changesol : public eng::Instance {
 public:
  static constexpr int kSlots = 10;

  // Soldier ids, 0 while a slot has held no one.
  eng::Id one = 0, two = 0, three = 0, four = 0, five = 0;
  eng::Id six = 0, seven = 0, eight = 0, nine = 0, ten = 0;
  double soldid = 0;  // the number the switch stands at; 11 wraps to 1
  double select = 0;  // 1 for the frame after a switch

  // Slot k (0-based) holds the soldier with number k + 1.
  eng::Id& slot(int k);
  eng::Id slot(int k) const;

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// Where the level controller keeps the switch on the view.
inline constexpr double kChangeSolViewX = 200, kChangeSolViewY = 480;

// Fills the switch's slots from the soldiers' numbers; of two soldiers with
// one number, the later in instance order stays in the slot.
void scr_SetUpSoldierID(eng::World& world);

void register_select_ring();

}  // namespace battle
