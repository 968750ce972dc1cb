/*
 * Copies the text in one pass, deciding at each run of spaces whether the word behind it still
 * fits on the line.
 */
#include "engine/platform/line_wrap.h"

namespace eng {

std::string wrap_lines(std::string_view text, std::size_t columns) {
  std::string out;
  out.reserve(text.size());
  std::size_t line = 0;  // characters on the line being filled
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\n') {
      out += '\n';
      line = 0;
      ++at;
      continue;
    }
    if (text[at] == ' ') {
      std::size_t spaces = 0;
      while (at + spaces < text.size() && text[at + spaces] == ' ') ++spaces;
      std::size_t word = 0;
      while (at + spaces + word < text.size() && text[at + spaces + word] != ' ' &&
             text[at + spaces + word] != '\n') {
        ++word;
      }
      // The break replaces the whole run of spaces. With 10 columns, "hello brave" needs 5 + 1 + 5
      // = 11 and breaks; at a line's start nothing breaks, which would only leave an empty line.
      if (line > 0 && word > 0 && line + spaces + word > columns) {
        out += '\n';
        line = 0;
      } else {
        out.append(spaces, ' ');
        line += spaces;
      }
      at += spaces;
      continue;
    }
    out += text[at++];
    ++line;
  }
  return out;
}

}  // namespace eng
