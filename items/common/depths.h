#pragma once

#include "engine/core/instance.h"

namespace items {

// Drawing depths of placed items (lower is in front): things lying on the
// ground sit under the bodies of the fallen; standing items under the
// soldiers (-16) and zombies (-19), so a figure walking past stays in view.
inline constexpr int kFloorDepth = -5;
inline constexpr int kStandingDepth = -10;
// A placement ghost is drawn over the figures, so the player sees where it
// would go and whether it is red, whoever stands there.
inline constexpr int kGhostDepth = -25;

inline eng::KindDefaults on_floor(const char* sprite) {
  return {.sprite = sprite, .depth = kFloorDepth};
}
inline eng::KindDefaults standing(const char* sprite) {
  return {.sprite = sprite, .depth = kStandingDepth};
}

}  // namespace items
