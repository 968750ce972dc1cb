/*
 * Checks that wrap_lines turns spaces into line breaks to keep lines within a column limit, leaves
 * existing breaks alone and never cuts a word, even one longer than the limit.
 */
#include "engine/platform/line_wrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// At 9 columns "one two" takes 7, and adding " three" would make 13, so the line breaks there. A
// line of exactly the limit still fits.
TEST(WrapLines, BreaksAtSpacesSoNoLineIsLongerThanAsked) {
  struct Case {
    const char* text;
    std::size_t columns;
    const char* want;
  } cases[] = {
      {"short enough", 40, "short enough"},
      {"one two three four", 9, "one two\nthree\nfour"},
      {"kept\nbreaks stay where they are", 12, "kept\nbreaks stay\nwhere they\nare"},
      {"a /very/long/path/that/fits/nowhere here", 10,
       "a\n/very/long/path/that/fits/nowhere\nhere"},
      {"exactly ten", 11, "exactly ten"},
      {"", 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::wrap_lines(c.text, c.columns), c.want) << c.text;
}

TEST(WrapLines, AGameMessageKeepsEveryWordInOrder) {
  const std::string text =
      "The game cannot use its data folder /home/player/.local/share/colony: its files may not "
      "be read (Permission denied). Nothing there is changed. You can play, but this game is "
      "not saved.";
  const std::string wrapped = eng::wrap_lines(text, 64);
  std::istringstream lines(wrapped);
  std::string line, rejoined;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 64u) << line;
    // Each break replaced one space, so joining with single spaces must restore the text.
    rejoined += (rejoined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(rejoined, text);
}

}  // namespace
