#pragma once

#include <span>
#include <string_view>

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// The sections of the 55 placed-item kinds, which stand in the file between
// the soldiers and the zombies, in this fixed order. Each kind brings its own
// writer and reader with the placed items; a kind without them is neither
// written nor read yet.
struct PlacedSection {
  std::string_view kind;
  void (*write)(eng::World& world, eng::Ini& ini) = nullptr;
  void (*read)(Reader& r) = nullptr;
};

std::span<const PlacedSection> placed_sections();

void write_placed(eng::World& world, eng::Ini& ini);
void read_placed(Reader& r);

}  // namespace save
