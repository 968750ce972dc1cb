#pragma once

namespace eng {
class Instance;
}

namespace items {

// What an explosion looks and sounds like at `self`'s place: the bang, smoke,
// a flash and fire 32 px along its angle, a puff of smoke and sparks at the
// place itself. It harms nothing: each kind adds its own blast and end.
void explosion_show(eng::Instance& self);

}  // namespace items
