#pragma once

#include <initializer_list>

namespace eng {
class Instance;
class World;
}  // namespace eng

namespace items {

// Whether `self` stands in a blast area that sets chain items off: mine,
// mini, tripwire, claymore and mini-nuke blasts.
bool in_blast_area(eng::Instance& self);
// Whether any instance of the named kinds overlaps `self`.
bool overlaps_any_named(eng::Instance& self, std::initializer_list<const char*> kinds);
// Whether one of the screens that refuse the explosives' buttons is up: the
// slot machine or the trade screen.
bool screen_refuses(const eng::World& w);
// The touch marker and every option with it, timer panel included.
void clear_options(eng::World& w);
// As clear_options, only when the touch marker stands on `self`.
void clear_options_if_marked(eng::Instance& self);

}  // namespace items
