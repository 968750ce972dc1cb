/*
 * Looks fonts up by name or id in one fixed table, built on first use.
 */
#include "engine/gfx/fonts.h"

#include <stdexcept>
#include <vector>

namespace eng {
namespace {

// Sizes are pixels on the 784 x 512 view.
const std::vector<FontDef>& table() {
  // A font's id is its position in this list, so reordering entries changes ids, and the first
  // entry doubles as the fallback in get.
  static const std::vector<FontDef> t = {
      {"font_default", "DejaVuSans.ttf", 12},   {"font_ammo", "DejaVuSans-Bold.ttf", 14},
      {"font_Acme", "DejaVuSans-Bold.ttf", 30}, {"font_Slots", "DejaVuSansMono-Bold.ttf", 20},
      {"fnt_Tutorial", "DejaVuSans.ttf", 15},   {"fnt_mainmenu", "DejaVuSans-Bold.ttf", 16},
  };
  return t;
}

}  // namespace

FontId Fonts::find(std::string_view name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].name == name) return static_cast<FontId>(i);
  }
  return -1;
}

FontId Fonts::require(std::string_view name) {
  const FontId f = find(name);
  if (f < 0) throw std::runtime_error("unknown font " + std::string(name));
  return f;
}

const FontDef& Fonts::get(FontId id) {
  const auto& t = table();
  // A negative or too large id, such as the -1 that find returns, gets font 0 rather than an
  // exception.
  return t.at(id >= 0 && static_cast<size_t>(id) < t.size() ? static_cast<size_t>(id) : 0);
}

int Fonts::count() { return static_cast<int>(table().size()); }

}  // namespace eng
