#pragma once

namespace slots {

// Adds this subsystem's object kinds, sprites, sounds and rooms to the registries.
void register_kinds();

}  // namespace slots
