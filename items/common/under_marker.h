#pragma once

namespace eng {
class Instance;
}

namespace items {

// A placed item that its own rules remove (a mine at its blast, a barrier
// worn through) first takes the touch marker and the item options with it
// when the marker stands at its place.
// `anywhere_on_it` also counts a marker that lies anywhere inside the item's
// box (a bot or saw fan that moved or turned under it).
void leave_options_if_marked(eng::Instance& item, bool anywhere_on_it = false);

}  // namespace items
