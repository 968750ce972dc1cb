#pragma once

namespace eng {
class Instance;
}

namespace items {

// The sets of collision classes over which a placement ghost cannot stand.
enum class BlockingSet {
  kNone,           // no tint check
  kCommon,         // placed items, soldiers, doors, walls, the gate, citizens
  kBarrier,        // common and zombies
  kWide,           // barrier, small items and windows
  kWideNoZombies,  // wide without zombies (the arrow turret)
  kGas,            // common without placed items, and zombies
  kSupply,         // common without walls, and zombies
};

// Does any instance of a class of `set` (other than `ghost` itself) overlap
// `ghost` where it stands?
bool overlaps_blocking_set(eng::Instance& ghost, BlockingSet set);

}  // namespace items
