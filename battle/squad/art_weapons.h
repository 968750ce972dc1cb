#pragma once

namespace battle::art {

// Projectiles, flashes, shells, smoke, blood drops, the heal-up burst, the
// status panel, the droid bug's range and the laser.
void register_weapon_art();

}  // namespace battle::art
