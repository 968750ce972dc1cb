#pragma once

namespace eng {
class World;
}

namespace battle {

// What the weapon switches give the selected soldier (every soldier whose
// `selected` is 1): one main weapon, no main weapon (the sidearms stay as
// they are), the handgun or the knife.
enum class Given { kMachineGun, kShotgun, kSniper, kNone, kHandgun, kKnife };

void give_selected(eng::World& w, Given given);

// The main weapon a frame of the weapon switch stands for (3: none).
Given main_weapon_of_frame(double frame);

}  // namespace battle
