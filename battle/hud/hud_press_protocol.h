#pragma once

namespace eng {
class Instance;
}

namespace battle {

// The HUD press protocol of INV and COMMAND. `pboxpress`: 0 idle, 1 opened by
// the finger still down, 2 open and the finger gone, 3 closed by the finger
// still down. Every frame a press box on the button arms timer 0 (open) or,
// at 2, timer 1 (close); each acts one frame later. So a touch opens, the
// next touch closes, and each toggle waits for the finger to leave.
struct PressProtocolRules {
  bool may_open = true;                   // the button's own conditions for arming timer 0
  bool settle_needs_no_fire_box = false;  // 1 becomes 2 only while no drag-to-fire box exists
};

// The per-frame part. `open_flag` is the button's inv_clicked or
// compcont_pressed, cleared when the closing touch lifts.
void run_press_protocol(eng::Instance& button, double& pboxpress, double& open_flag,
                        PressProtocolRules rules);

}  // namespace battle
