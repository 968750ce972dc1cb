/*
 * Joins prefix and decimal index: "ABC" with 12 gives "ABC12".
 */
#include "save/sections.h"

namespace save {

std::string section_name(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace save
