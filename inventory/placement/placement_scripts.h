#pragma once

namespace eng {
class Instance;
class World;
}  // namespace eng

namespace inventory {

// Makes CANCEL, PLACE and the middle piece between them unless a CANCEL
// stands already.
void scr_Prim_Sec_Buttons_Create(eng::World& w);
// Run as `caller`: while it overlaps a placement blocker (placed items,
// soldiers, doors, walls, the gate, citizens), every CANCEL goes and, with
// them, every PLACE and middle piece.
void scr_Prim_Sec_Buttons_Destroy(eng::Instance& caller);
// Removes the three placement buttons whatever stands where.
void remove_placement_buttons(eng::World& w);
// Removes the touch marker, the timer C4 panel with its buttons and the
// TAKE, REPAIR, RELOAD and DESTROY options (OPEN and RECRUIT stay).
void scr_SecOptions_Destroy(eng::World& w);

}  // namespace inventory
