#pragma once

namespace eng {
class World;
}

namespace inventory {

// The panel's section for RECRUIT: with nothing selected and no other marker
// or option up, a selected soldier holding a recruit ticket who brings the
// ring within 40 px of a citizen gets the marker on that citizen and RECRUIT;
// the marker goes again once the ring is farther off.
void offer_recruit(eng::World& w);
// RECRUIT's press: the citizen under the marker becomes a soldier where he
// stood, for one ticket of the selected soldier.
void recruit_marked_citizen(eng::World& w);

}  // namespace inventory
