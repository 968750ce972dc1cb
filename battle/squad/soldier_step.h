#pragma once

namespace battle {

class object_sol_idle;

// The first part of every soldier's own step, which keeps his record sound
// whatever else happened in the frame, in this order: a weapon without
// ammunition is put away for the next that has some (down to the knife,
// which needs none), he learns whether the select ring is on him, no count
// or cash stays below zero, and, while he is selected, the HUD's weapon
// switches show the weapon in his hand.
void soldier_own_step(object_sol_idle& s);

// The fallback alone: weapons without ammunition put away, each rule tried
// once in the order machine gun, shotgun, sniper rifle, handgun.
void put_away_empty_weapons(object_sol_idle& s);

}  // namespace battle
