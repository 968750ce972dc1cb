#pragma once

#include <string>
#include <string_view>

namespace eng {

// SHA-1 of the bytes of `utf8`, as 40 lowercase hexadecimal digits.
std::string sha1_hex(std::string_view utf8);

}  // namespace eng
