#pragma once

namespace battle {

// The zombies' ambient groans and roar, and the sounds of the day's cards
// and switches.
void register_battle_sounds();

}  // namespace battle
