#pragma once

// Sections of placed kinds whose every key holds one plain field: a table
// of keys per kind, in file order, read and written by one engine.

#include <span>

namespace eng {
class Ini;
class Instance;
class World;
}  // namespace eng

namespace save {

class Reader;

enum class Holds {
  kMarker,  // the kind's number; only its presence is read
  kX,
  kY,  // the creation position
  kAngle,
  kDirection,
  kFrame,
  kDepth,
  kXScale,
  kYScale,
  kField,  // the game variable named by `field`
};

struct ItemKey {
  const char* key;
  Holds holds;
  const char* field = nullptr;
};

struct ItemSections {
  const char* kind;
  const char* prefix;
  double marker;
  std::span<const ItemKey> keys;
  // Runs on each instance once its fields are read.
  void (*restored)(eng::Instance&) = nullptr;
};

// Every instance of the kind, last first, each into the prefix + its index.
void write_item_sections(eng::World& w, eng::Ini& ini, const ItemSections& kind);
// Creates the kind's instances for index 0, 1, ... while the marker holds.
void read_item_sections(Reader& r, const ItemSections& kind);

}  // namespace save
