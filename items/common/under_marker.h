#pragma once

namespace eng {
class Instance;
}

namespace items {

// A placed item that its own rules remove (a mine at its blast, a barrier
// worn through) first takes the touch marker and the item options with it
// when the marker stands at its place.
void leave_options_if_marked(eng::Instance& item);

}  // namespace items
