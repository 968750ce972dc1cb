#pragma once

#include <string_view>

#include "engine/core/world.h"

namespace frontend {

// The title of a manual room or of the page it shows (the page whose button
// has frame 1); "" outside the manual.
std::string_view manual_title(const eng::World& w);

}  // namespace frontend
