#pragma once

namespace items {

// The turret family: the four rotating turrets with their heads, controls,
// shadows and projectiles, and the five fixed turrets with theirs; their art
// and their sounds.
void register_turrets();

void register_turret_art();
void register_turret_sounds();

}  // namespace items
