#pragma once

namespace eng {
class World;
}

namespace inventory {

// The panel's sections for the item options, in the order its step runs
// them: the marker on a touched item before the placement upkeep, TAKE,
// REPAIR and DESTROY after it. Each acts on the item that lies under the
// touch marker, found kind by kind in the order of the kinds' table.

// Puts the marker and its kind's options on every touched item while
// nothing is selected and no marker stands; takes them away again once the
// item under a marker is no longer touched.
void mark_touched_items(eng::World& w);
// TAKE: the item back into the selected soldier's count, or refused when it
// is worn or used.
void take_back(eng::World& w);
// REPAIR: a worn fence or wall whole again for one wrench.
void repair(eng::World& w);
// DESTROY: the item removed, for half its price while it is not worn or used.
void destroy_item(eng::World& w);

}  // namespace inventory
