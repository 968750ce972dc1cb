#pragma once

namespace battle {

// The HUD's button press, the soldier's footsteps and his cry of pain.
void register_hud_sounds();

}  // namespace battle
