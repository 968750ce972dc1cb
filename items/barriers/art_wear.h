#pragma once

#include "items/common/art_kit.h"

namespace items::art {

// The damage look of a barrier, gate wing or door leaf: over its whole
// picture (w by h pixels) damage frame `f` of `frames` adds cracks, soot and
// broken-off pieces, more with every frame, so a player reads the wear from
// across the colony.
void wear(Canvas& c, double w, double h, int f, int frames);

}  // namespace items::art
