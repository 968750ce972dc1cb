#pragma once

namespace battle::art {

// The sprites of each family of the battle, painted in code.
void register_soldier_art();
void register_zombie_art();
void register_effect_art();
void register_day_art();
void register_rewards_art();
void register_placed_stub_art();
void register_soldier_death_art();

}  // namespace battle::art
