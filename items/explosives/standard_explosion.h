#pragma once

namespace eng {
class Instance;
}

namespace items {

// The explosives' common blast, made by `self` at its own place: the bang,
// fire and smoke 32 px along its angle, sparks, a mine blast area for 30
// frames, and `self` removed. Placed charges clear the touch marker first
// when it stands on them; the thrown bombs never carry one.
void standard_explosion(eng::Instance& self, bool clears_marker = true);
// The blast area alone, as the gas flash and the detonator leave it.
void mine_blast_area(eng::Instance& self);

}  // namespace items
