#pragma once

#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace eng {

struct FontDef {
  std::string name;
  std::string file;  // a DejaVu face, e.g. "DejaVuSans-Bold.ttf"
  int size = 12;     // pixel height on the 784 x 512 view
};

// The one font table: every font name the game uses maps to a face and size.
// Font 0 is the runtime's default.
class Fonts {
 public:
  static FontId find(std::string_view name);  // -1 when unknown
  static FontId require(std::string_view name);
  static const FontDef& get(FontId id);
  static int count();
};

}  // namespace eng
