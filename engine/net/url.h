#pragma once

#include <string>
#include <string_view>

namespace eng {

// Percent-encodes every byte but A-Z a-z 0-9 - . _ ~ as %XX (uppercase hex),
// so that any text can stand as one query value.
std::string percent_encode(std::string_view text);

}  // namespace eng
