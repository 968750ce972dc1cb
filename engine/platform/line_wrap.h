#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Breaks a text into lines of at most `columns` characters at its spaces,
// keeping the line breaks it has; a word longer than a line stands alone on
// its own. The system's message box on X11 never wraps, so a long message
// would otherwise run off the screen.
std::string wrap_lines(std::string_view text, std::size_t columns);

}  // namespace eng
