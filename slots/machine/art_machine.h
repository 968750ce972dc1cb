#pragma once

namespace eng {
class Draw;
}

namespace slots {

// The machine standing in the colony and the hint under it.
void register_slot_machine_art();
// The hint's word, over its plate at (x, y) in the room.
void draw_hint_caption(eng::Draw& d, double x, double y);

}  // namespace slots
