/*
 * Holds the sprite definitions in one table, with ids that are positions in it and a name index
 * beside it. add fills in defaults before storing a definition and bumps the generation, which
 * tells caches to start over.
 */
#include "engine/gfx/sprites.h"

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace eng {
namespace {

struct Table {
  std::deque<SpriteDef> defs;  // deque: references stay valid as it grows
  std::unordered_map<std::string, SpriteId> by_name;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

SpriteId Sprites::add(SpriteDef def) {
  Table& t = table();
  // Only a box without extent in both directions counts as empty; its rotates flag is carried over
  // to the full-image box.
  if (def.mask.shape == Mask::Shape::kBox && def.mask.right <= def.mask.left &&
      def.mask.bottom <= def.mask.top) {
    def.mask = Mask::box(0, 0, def.width, def.height, def.mask.rotates);
  }
  if (def.frames < 1) def.frames = 1;
  ++generation_;
  auto it = t.by_name.find(def.name);
  if (it != t.by_name.end()) {
    t.defs[it->second] = std::move(def);
    return it->second;
  }
  const SpriteId id = static_cast<SpriteId>(t.defs.size());
  // The name has to be copied into the index before def is moved into the table.
  t.by_name.emplace(def.name, id);
  t.defs.push_back(std::move(def));
  return id;
}

SpriteId Sprites::find(std::string_view name) {
  Table& t = table();
  auto it = t.by_name.find(std::string(name));
  return it == t.by_name.end() ? kNoSprite : it->second;
}

SpriteId Sprites::require(std::string_view name) {
  const SpriteId id = find(name);
  if (id == kNoSprite) throw std::runtime_error("unknown sprite " + std::string(name));
  return id;
}

// at() throws for an unknown id; a negative one becomes a huge index and throws too.
const SpriteDef& Sprites::get(SpriteId id) { return table().defs.at(static_cast<size_t>(id)); }

int Sprites::count() { return static_cast<int>(table().defs.size()); }

}  // namespace eng
