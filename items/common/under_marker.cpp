#include "items/common/under_marker.h"

#include <cmath>

#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_services.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace items {
namespace {

// The marker is put at the item's own place, so half a pixel is slack enough.
constexpr double kSamePlace = 0.5;

}  // namespace

void leave_options_if_marked(eng::Instance& item, bool anywhere_on_it) {
  for (eng::Instance* marker : battle::all_named(item.world(), "o_touchitem")) {
    const bool at_its_place =
        std::abs(marker->x - item.x) < kSamePlace && std::abs(marker->y - item.y) < kSamePlace;
    if (at_its_place || (anywhere_on_it && item.bbox().contains(marker->x, marker->y))) {
      battle::sec_options_destroy(item.world());
      return;
    }
  }
}

}  // namespace items
